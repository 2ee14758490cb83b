/*
 * Builds each material behind a plain null check without a lock, so a null result would be tried
 * again at the next request.
 */
#include "framework/utilities/shader_util.h"

#include "engine/render/material.h"

namespace plume {

std::shared_ptr<Material> ShaderUtil::GrayMaterial() {
    if (!mGrayMat) mGrayMat = Material::WithShader("Unlit/UIGrayScale");
    return mGrayMat;
}

std::shared_ptr<Material> ShaderUtil::BlurEffevtMaterial() {
    if (!mBlurMat) mBlurMat = Material::WithShader("Custom/UISimpleBlurEffect");
    return mBlurMat;
}

}  // namespace plume
