/*
 * Defines the data set and picture to link; a broken rule stops the build.
 */
#include "generated/GalleryPicture.h"
#include "picture-loader/data/shipped.h"

namespace loader {

constexpr LoaderDataSet BuiltInData = Checked<Shipped>();
FAR_STORED constexpr far::Block<formats::PictureData> BuiltInPicture{art::GalleryPicture};

}  // namespace loader
