// A double-height 8 x 16 band full of capitals at speed 8, eight mask colours, and 32 colours
// cycling in every frame.
#include "generated/IntroPicture.h"
#include "scripted-intro/data/shipped.h"

namespace intro {

constexpr IntroDataSet Bench = [] {
  IntroDataSet data = Shipped;
  data.Content.Settings = {.StartIndex = 0, .EntryIndex = 0, .ExitIndex = 0};
  ScrollScript& script = data.Content.Script;
  script = Script("[Tf:2][Td:1][Ts:3][Ti:1,224][Tw:0][Tm:1,2,3,4,5,6,7,8][Cc:0,224,255,0,1]");
  auto* next = std::find(script.begin(), script.end(), 0);
  for (int i = 0; i < 2000; ++i) *next++ = 'A' + i % 26;
  std::copy_n("[END]", 5, next);
  return data;
}();

constexpr IntroDataSet BuiltInData = Checked<Bench>();
FAR_STORED constinit far::Block<formats::PictureData> BuiltInPicture{art::IntroPicture};
FAR_STORED constinit far::Block<formats::FontBank> BuiltInFonts{};

}  // namespace intro
