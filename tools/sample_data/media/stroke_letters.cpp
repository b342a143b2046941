#include "sample_data/media/stroke_letters.h"

#include <algorithm>
#include <span>

namespace sample {
namespace {

// Each pair of digits is a grid point, column then row. A blank lifts the pen.
// clang-format off
constexpr std::string_view PRINTABLE[FIRST_SYMBOL - ' '] = {
    "",                         "0004 06",                  "0001 3031",                // blank ! "
    "1016 4046 0252 0454",      "4111021333443505 2026",    "0001111000 0541 3536464535", // # $ %
    "4602011021220405162644",   "0001",                     "10010516",                 // & ' (
    "00111506",                 "2125 0244 4204",           "2125 0343",                // ) * +
    "151607",                   "0333",                     "06",                       // , - .
    "0630",                     "100105163645413010",       "112026 0646",              // / 0 1
    "01103041420646",           "011030414233 23334445361605", "3630030444",               // 2 3 4
    "400002324345361605",       "30100105163645443303",     "0040412326",               // 5 6 7
    "13020110304142331304051636454433", "16364541301001021343",     "02 06",                    // 8 9 :
    "12 151607",                "300336",                   "0232 0434",                // ; < =
    "003306",                   "01103041422324 26",        "4616050110405154242252",   // > ? @
    "060110304146 0343",        "060030414233 033344453606", "4130100105163645",         // A B C
    "06003041453606",           "40000646 0333",            "400006 0333",              // D E F
    "41301001051636454323",     "0006 4046 0343",           "0020 1016 0626",           // G H I
    "4045361605",               "0006 401346 0313",         "000646",                   // J K L
    "0600336066",               "06004640",                 "100105163645413010",       // M N O
    "06003041423303",           "100105163645413010 2446",  "06003041423303 1346",      // P Q R
    "413010010213334445361605", "0040 2026",                "000516364540",             // S T U
    "0003264340",               "0006336660",               "00014546 40410506",        // V W X
    "0001234140 2326",          "004041050646",             "20000626",                 // Y Z [
    "0036",                     "00202606",                 "022042",                   // \ ] ^
    "0747",                     "0011",                     "1232434616051444",         // _ ` a
    "00063645433202",           "421203051646",             "40461605031242",           // b c d
    "361605031232434404",       "16112030 0232",            "451504031242473818",       // e f g
    "0006 02324346",            "00 0206",                  "20 22271808",              // h i j
    "0006 422446 0424",         "000516",                   "0602526366 3236",          // k l m
    "0602324346",               "120305163645433212",       "08023243453606",           // n o p
    "48421203051646",           "0206 042232",              "4212031434453606",         // q r s
    "10152636 0232",            "0205164642",               "0204264442",               // t u v
    "020516566562 3336",        "0246 4206",                "02041545 42473818",        // w x y
    "02420646",                 "20111203141526",           "0007",                     // z { |
    "00111223141506",           "03123443",                                             // } ~
};
// clang-format on

constexpr std::string_view MENU_SYMBOLS[] = {
    "200204264664624020",                 // radio button
    "200204264664624020 2242 2343 2444",  // chosen radio button
    "0060660600",                         // check box
    "0060660600 2242 2343 2444",          // ticked check box
    "0105",                               // a slider's left end
    "0105",                               // its right end
    "0343",                               // its track
    "0040460600 1115 2125 3135",          // its thumb
    "04316404 1353 2242",                 // more above
    "02356202 1353 2444",                 // more below
};

constexpr std::string_view KEY_SYMBOLS[] = {
    "0363 416345",         // right
    "2026 042644",         // down
    "0363 210325",         // left
    "2026 022042",         // up
    "606404 220426",       // Enter
    PRINTABLE['1' - ' '],  // a one as wide as the other digits
};

std::string_view path_of(uint8_t code, Symbols symbols) {
    using Paths = std::span<const std::string_view>;
    const bool printable = code < FIRST_SYMBOL;
    const Paths extra = symbols == Symbols::menu ? Paths(MENU_SYMBOLS) : Paths(KEY_SYMBOLS);
    const Paths paths = printable ? Paths(PRINTABLE) : extra;
    const size_t index = code - (printable ? ' ' : FIRST_SYMBOL);
    return index < paths.size() ? paths[index] : "";
}

}  // namespace

float StrokeLetter::distance(Point p) const {
    float nearest = 1000;
    for (const Stroke& stroke : strokes)
        nearest = std::min(nearest, distance_to_segment(p, stroke.from, stroke.to));
    return nearest;
}

StrokeLetter stroke_letter(uint8_t code, Symbols symbols) {
    const std::string_view path = path_of(code, symbols);
    StrokeLetter letter{path.empty() ? 1 : 0};
    bool pen_down = false;
    for (size_t i = 0; i < path.size(); i += pen_down ? 2 : 1) {
        if (path[i] == ' ') {
            pen_down = false;
            continue;
        }
        const int column = path[i] - '0';
        const Point point{static_cast<float>(column), static_cast<float>(path[i + 1] - '0')};
        letter.strokes.push_back({pen_down ? letter.strokes.back().to : point, point});
        letter.width = std::max(letter.width, column);
        pen_down = true;
    }
    return letter;
}

}  // namespace sample
