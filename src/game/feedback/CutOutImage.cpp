/*
 * Keeps the base image's material but turns its stencil test to NotEqual, which rejects pixels
 * inside the mask.
 */
#include "game/feedback/CutOutImage.h"

pl::UiMaterial CutOutImage::materialForRendering() {
    mat = pl::Image::materialForRendering();
    mat.setInt("_StencilComp", static_cast<int>(pl::Comparison::NotEqual));
    return mat;
}
