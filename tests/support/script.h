// What a user does at a program, in a form that both DOSBox and the simulated PC can replay.
#pragma once

#include <string_view>
#include <vector>

#include "tests/dosbox/probe/protocol.h"

namespace support {

// Each step uses up one keyboard poll that finds no key. The graphics programs poll once a frame.
class Script {
 public:
  Script& Wait(uint16_t polls) { return Add(probe::Step::Wait, polls); }
  Script& Look() { return Add(probe::Step::Look); }
  Script& Press(uint16_t scan_code_and_character) {
    return Add(probe::Step::Press, scan_code_and_character);
  }
  Script& Type(std::string_view characters) {
    for (const uint8_t character : characters) Press(character);
    return *this;
  }
  Script& Add(probe::Step::Action action, uint16_t argument = 1) {
    Steps.push_back({action, argument});
    return *this;
  }

  std::vector<probe::Step> Steps;
};

}  // namespace support
