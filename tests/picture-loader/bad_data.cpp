// Compiled once for each rule, with a FAULT that breaks it.
#include "picture-loader/data/shipped.h"

namespace loader {

constexpr LoaderDataSet Faulty = [] {
  LoaderDataSet data = Shipped;
  [[maybe_unused]] LoaderSettings& settings = data.Settings;
  FAULT;
  return data;
}();

constexpr LoaderDataSet BuiltInData = Checked<Faulty>();

}  // namespace loader
