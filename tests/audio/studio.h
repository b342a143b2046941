// Runs sound and music for real, and listens to what comes out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

enum Ear { LEFT_EAR, RIGHT_EAR };

struct Recording {
    // How long a tone is heard, give or take a few cents.
    double seconds_of(double hertz, Ear ear) const;

    std::vector<int16_t> samples;  // interleaved stereo
};

class Studio : public test::InTempDir {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lets the device play that much more, however busy the machine is.
    static void listen(double seconds);

    // Closes the device.
    static Recording finish();

    // With one pitch a mono file, with two a stereo one.
    static void encode_tone(const std::string& name, double seconds, int rate,
                            const std::vector<double>& pitches);

    // A flute that holds one note.
    static std::vector<uint8_t> flute_song(uint8_t key);
};
