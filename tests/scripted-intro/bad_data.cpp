// Compiled once for each rule, with a FAULT that breaks it.
#include "scripted-intro/data/shipped.h"

namespace intro {

constexpr IntroDataSet Faulty = [] {
  IntroDataSet data = Shipped;
  [[maybe_unused]] Show& show = data.Content;
  FAULT;
  return data;
}();

constexpr IntroDataSet BuiltInData = Checked<Faulty>();

}  // namespace intro
