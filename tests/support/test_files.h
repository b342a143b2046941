// Whole files for tests to set up and inspect, needing nothing but the standard library.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Names are taken exactly as they are spelled. Missing folders are made; a failure throws.
void write_file(const std::string& name, std::span<const uint8_t> contents);
void write_file(const std::string& name, std::string_view contents);
std::vector<uint8_t> read_file(const std::string& name);
std::string read_text_file(const std::string& name);

}  // namespace test
