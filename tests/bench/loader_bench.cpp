// Both scrollers full of capitals at speed 8.
#include "generated/TitlePicture.h"
#include "picture-loader/data/shipped.h"

namespace loader {

// Starts from a copy of the shipped set, so what is not assigned here, such as the fonts, stays as
// shipped.
constexpr LoaderDataSet Bench = [] {
  LoaderDataSet data = Shipped;
  // Stops one short of the end, which leaves the last byte of Text1 as shipped.
  for (size_t i = 0; i + 1 < data.Text1.size(); ++i) data.Text1[i] = data.Text2[i] = 'A' + i % 26;
  LoaderSettings& settings = data.Settings;
  settings.ScrollerOn1 = settings.ScrollerOn2 = On;
  settings.SpeedLevel1 = settings.SpeedLevel2 = 3;
  settings.ScrollSpeed1 = settings.ScrollSpeed2 = 8;
  settings.ShiftWords1 = settings.ShiftWords2 = 160;
  return data;
}();

constexpr LoaderDataSet BuiltInData = Checked<Bench>();
FAR_STORED constexpr far::Block<formats::PictureData> BuiltInPicture{art::TitlePicture};

}  // namespace loader
