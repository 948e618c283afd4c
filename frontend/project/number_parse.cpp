#include "project/number_parse.h"

#include <charconv>
#include <cstdint>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

enum class TShortReading { Done, NotDecimal, TooLong };

// Checks that the unsigned text matches digits* ( "." digits* )? ( [eE] [+-]? digits+ )? with
// at least one digit in the mantissa and, in the same pass, reads its magnitude when its
// digits and its power of ten are both exact doubles (up to 15 significant digits, 10^-22 to
// 10^22): one multiplication or division then rounds correctly, as the full conversion
// would. TooLong asks for the full conversion.
TShortReading ReadShortDecimal(std::string_view text, double& magnitude)
{
    std::uint64_t digits = 0;
    int significant = 0;
    int mantissaDigits = 0;
    int scale = 0;  // the value is digits * 10^scale
    std::size_t i = 0;
    const std::size_t n = text.size();
    for (; i < n && IsDigit(text[i]); ++i) {
        ++mantissaDigits;
        if (digits == 0 && text[i] == '0') continue;
        ++significant;
        if (significant <= 15) digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDigit(text[i]); ++i) {
            ++mantissaDigits;
            if (digits == 0 && text[i] == '0') {
                --scale;
                continue;
            }
            ++significant;
            if (significant <= 15) {
                digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
                --scale;
            }
        }
    }
    if (mantissaDigits == 0) return TShortReading::NotDecimal;
    int exponent = 0;
    bool exponentTooLarge = false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        std::size_t exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits) {
            if (exponent < 10000) exponent = exponent * 10 + (text[i] - '0');
            else exponentTooLarge = true;
        }
        if (exponentDigits == 0) return TShortReading::NotDecimal;
        if (negative) exponent = -exponent;
    }
    if (i != n) return TShortReading::NotDecimal;
    if (significant > 15 || exponentTooLarge) return TShortReading::TooLong;
    if (digits == 0) {
        magnitude = 0.0;
        return TShortReading::Done;
    }
    scale += exponent;
    if (scale < -22 || scale > 22) return TShortReading::TooLong;
    const double d = static_cast<double>(digits);
    magnitude = scale < 0 ? d / kExactPowersOfTen[-scale] : d * kExactPowersOfTen[scale];
    return TShortReading::Done;
}

} // namespace

bool ParseDecimalNumber(std::string_view text, double& value)
{
    bool negative = false;
    std::string_view unsignedText = text;
    if (!unsignedText.empty() && (unsignedText.front() == '+' || unsignedText.front() == '-')) {
        negative = unsignedText.front() == '-';
        unsignedText.remove_prefix(1);
    }
    double magnitude = 0.0;
    const TShortReading reading = ReadShortDecimal(unsignedText, magnitude);
    if (reading == TShortReading::NotDecimal) return false;
    if (reading == TShortReading::Done) {
        value = negative ? -magnitude : magnitude;
        return true;
    }
    const auto result = std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(),
                                        magnitude, std::chars_format::general);
    // A value beyond the range of the type is not a usable number.
    if (result.ec != std::errc() || result.ptr != unsignedText.data() + unsignedText.size()) return false;
    value = negative ? -magnitude : magnitude;
    return true;
}
