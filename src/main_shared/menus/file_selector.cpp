// Choosing, and deleting, pilots and demos.
#include <algorithm>
#include <vector>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/player.h"
#include "menus/list_box.h"
#include "menus/menus_rules.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "platform/file_search.h"
#include "platform/key_codes.h"
#include "platform/os/files.h"

namespace {

constexpr size_t LONGEST_FILE_NAME = 13;
constexpr size_t LONGEST_CALLSIGN = 8;
constexpr size_t SORTED_CHARACTERS = 12;
constexpr int SAVE_SLOTS = 10;

// Sorts by at most the first 12 characters; files that agree in those keep the order they had. By
// stem, "ab.plr" comes before "ab-c.plr", which whole names would reverse, as '-' sorts before
// '.'.
void newmenu_sort_filenames(std::span<std::string> files, bool by_stem) {
    // The key is a view into the element, so the parameter has to stay a reference.
    std::ranges::stable_sort(files, {}, [by_stem](const std::string& file) {
        const size_t length = by_stem ? file.find('.') : file.size();
        return std::string_view(file).substr(0, std::min(length, SORTED_CHARACTERS));
    });
}

// Keeps two lists in step: the files as found on disk and the names shown for them. For pilots the
// names have one more entry at the front, so an index into the names is first_file() higher than
// the one into the files.
class FileList {
public:
    explicit FileList(std::string_view wildcard)
        : wildcard_(wildcard),
          of_pilots_(wildcard.find("*.plr") != wildcard.npos),
          of_demos_(wildcard.find("*.dem") != wildcard.npos) {
        read();
    }

    std::span<const std::string> names() const { return names_; }
    // The entry for a new pilot does not count as a file.
    bool has_files() const { return names_.size() > first_file(); }
    bool of_pilots() const { return of_pilots_; }

    // The local pilot's entry, else the first.
    int preferred() const {
        const auto found = std::ranges::find_if(names_, [](const std::string& name) {
            return text_equal_nocase(name, local_player().name);
        });
        return of_pilots_ && found != names_.end() ? static_cast<int>(found - names_.begin()) : 0;
    }

    void report_empty() const {
        if (of_demos_) {
            newmenu_message_box(nullptr, {game_text(TXT_OK)}, "%s %s\n%s", game_text(TXT_NO_DEMOS),
                                game_text(TXT_NO_DEMOS_USE_KEY), game_text(TXT_NO_DEMOS_TO_RECORD));
        } else {
            newmenu_message_box(nullptr, {"Ok"}, "%s\n '%s' %s", game_text(TXT_NO_FILES_MATCHING),
                                wildcard_.c_str(), game_text(TXT_WERE_FOUND));
        }
    }

    // True when the player agreed, and the list has been read again.
    bool offer_to_delete(size_t index) {
        // The entry for a new pilot has no file behind it, and index - first_file() would wrap
        // around.
        if ((!of_pilots_ && !of_demos_) || index < first_file())
            return false;
        const char* action = game_text(of_pilots_ ? TXT_DELETE_PILOT : TXT_DELETE_DEMO);
        const char* name = names_[index].c_str();
        if (newmenu_message_box(nullptr, {game_text(TXT_YES), game_text(TXT_NO)}, "%s %s?", action,
                                name) != 0)
            return false;

        const std::string folder = wildcard_.substr(0, wildcard_.find_last_of("\\/:") + 1);
        if (!os_remove_file(folder + files_[index - first_file()])) {
            newmenu_message_box(nullptr, {game_text(TXT_OK)}, "%s %s %s", game_text(TXT_COULD_NOT),
                                action, name);
        } else if (of_pilots_) {
            // A pilot's saved games go too, name.sg0 to name.sg9. Not every slot need be in use,
            // so the results are ignored.
            for (int slot = 0; slot < SAVE_SLOTS; ++slot)
                os_remove_file(text_format("%s.sg%d", name, slot));
        }
        // Rebuilds names_, so `name` must not be used after this.
        read();
        return true;
    }

private:
    // The pilot list starts with an entry for a new pilot.
    size_t first_file() const { return of_pilots_ ? 1 : 0; }

    std::string name_of(std::string_view file) const {
        if (!of_pilots_)
            return std::string(file);
        // "$bob.plr" is shown as "bob".
        file.remove_prefix(file.starts_with('$') ? 1 : 0);
        return std::string(file.substr(0, file.find('.')));
    }

    // A name cut short would stand for another file, or for none.
    bool can_be_listed(std::string_view file) const {
        const size_t length = name_of(file).size();
        // The longest pilot file fits exactly: '$', 8 characters and ".plr" make 13. A file called
        // just ".plr" has an empty name and is left out.
        return file.size() <= LONGEST_FILE_NAME && length > 0 &&
               (!of_pilots_ || length <= LONGEST_CALLSIGN);
    }

    void read() {
        files_.clear();
        for (auto file = plat_find_first(wildcard_); file; file = plat_find_next()) {
            // The new pilot's entry takes up room as well. Files beyond the limit are dropped as
            // the search meets them, before any sorting.
            const bool has_room = first_file() + files_.size() < MAX_LISTED_FILES;
            if (has_room && file->kind == file_kind::PLAIN && can_be_listed(file->name))
                files_.emplace_back(file->name);
        }
        plat_find_close();
        // Sorted before the names are made from it, so that both lists have the same order.
        newmenu_sort_filenames(files_, of_pilots_);

        // For other lists the count is 0, which just empties the names.
        names_.assign(first_file(), std::string(game_text(TXT_NEW_PILOT)));
        for (const std::string& file : files_)
            names_.push_back(name_of(file));
    }

    std::string wildcard_;
    bool of_pilots_;
    bool of_demos_;
    std::vector<std::string> files_;
    std::vector<std::string> names_;  // as they are shown
};

// Ends by itself when the last file has been deleted.
int run_file_list(const char* title, FileList& files, bool allow_escape) {
    const ScreenScope screen;
    menu_set_pen(SUBTITLE_FONT, MENU_GREY);
    ListBox list(title, file_list_layout(title, files.names()));
    list.current = files.preferred();

    std::optional<int> result;
    // Checked again after a deletion, so the list box is not run on an empty list.
    while (!result && files.has_files()) {
        const int key = menu_pass_begin();
        if (key != (KEY_CTRLED | KEY_D)) {
            result = list.finish_pass(files.names(), key, allow_escape);
        } else if (files.offer_to_delete(list.current)) {
            // The old index may now point at another file or past the end.
            list.current = files.preferred();
            list.redraw_all();
        }
    }
    if (!demo_is_playing())
        list.erase();
    return result.value_or(MENU_ESCAPED);
}

}  // namespace

std::optional<std::string> newmenu_choose_file(const char* title, const char* wildcard,
                                               bool allow_escape) {
    FileList files(wildcard);
    if (files.has_files()) {
        const int choice = run_file_list(title ? title : "", files, allow_escape);
        if (choice != MENU_ESCAPED)
            return files.names()[choice];
    } else if (!files.of_pilots()) {
        files.report_empty();
    }
    // With no pilot on disk, from the start or after the last was deleted, the answer is the new
    // pilot's entry. Escaping from a list that still has files gives nothing.
    if (files.of_pilots() && !files.has_files())
        return files.names().front();
    return std::nullopt;
}
