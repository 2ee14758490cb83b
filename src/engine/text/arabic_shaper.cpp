#include "engine/text/arabic_shaper.h"

#include <unicode/ushape.h>

#include "engine/core/strings.h"

namespace plume {

namespace {

// The shaper turns the harakat into presentation forms that take up room of their own; they
// are turned back into the marks, which sit on the letter before them.
char16_t AsMark(char16_t unit) {
    if (unit < 0xFE70 || unit > 0xFE7F || unit == 0xFE73 || unit == 0xFE75) return unit;
    constexpr char16_t kMarks[] = {
        0x064B, 0x064B,  // fathatan
        0x064C, 0,       // dammatan, tail fragment
        0x064D, 0,       // kasratan
        0x064E, 0x064E,  // fatha
        0x064F, 0x064F,  // damma
        0x0650, 0x0650,  // kasra
        0x0651, 0x0651,  // shadda
        0x0652, 0x0652,  // sukun
    };
    return kMarks[unit - 0xFE70];
}

bool HasArabic(std::u16string_view text) {
    for (const char16_t unit : text) {
        if ((unit >= 0x0600 && unit <= 0x06FF) || (unit >= 0x0750 && unit <= 0x077F)) return true;
    }
    return false;
}

}  // namespace

std::string ShapeArabicForDisplay(std::string_view text) {
    const std::u16string source = ToUtf16(text);
    if (!HasArabic(source)) return std::string(text);

    // Letting the length grow or shrink and leaving digits alone are the zero options.
    constexpr std::uint32_t kOptions = U_SHAPE_LETTERS_SHAPE;
    const auto length = static_cast<int32_t>(source.size());
    std::u16string shaped(source.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t shapedLength = u_shapeArabic(source.data(), length, shaped.data(),
                                         static_cast<int32_t>(shaped.size()), kOptions, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        shaped.resize(static_cast<std::size_t>(shapedLength));
        status = U_ZERO_ERROR;
        shapedLength = u_shapeArabic(source.data(), length, shaped.data(),
                                     static_cast<int32_t>(shaped.size()), kOptions, &status);
    }
    if (U_FAILURE(status)) return std::string(text);
    shaped.resize(static_cast<std::size_t>(shapedLength));
    for (char16_t& unit : shaped) unit = AsMark(unit);
    return ToUtf8(shaped);
}

}  // namespace plume
