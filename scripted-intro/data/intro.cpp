/*
 * Defines the data set, picture and fonts that the program links, with the rules checked at
 * compile time.
 */
#include "generated/IntroPicture.h"
#include "scripted-intro/data/shipped.h"

namespace intro {

constexpr IntroDataSet BuiltInData = Checked<Shipped>();
FAR_STORED constinit far::Block<formats::PictureData> BuiltInPicture{art::IntroPicture};
FAR_STORED constinit far::Block<formats::FontBank> BuiltInFonts{};

}  // namespace intro
