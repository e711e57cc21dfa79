#pragma once
// Numbers as the screens write them: plain, signed for changes, and shortened with a
// magnitude suffix for large amounts.
#include <string>

struct NumberText {
    // Decimal, a minus sign for negatives: "5", "-30".
    static std::string Plain(int value);
    // A change: "+10" for a positive value, "-30", and "0".
    static std::string Signed(int value);

    // Below 1000 the value truncated toward zero ("999", "-5000"; minus infinity gives
    // "-Infinity!"); up to 10^18 the value in its band's unit with `digitNumber` decimals and
    // the suffix K, M, B, T or AA ("1.50K"); from 10^18, and for a value that is not a number,
    // "Infinity!". The band bounds are single-precision floats, as `moneyIn` is. The decimals
    // are those of the shortest decimal that reads back as the float quotient, rounded half
    // away from zero (1.125 gives "1.13", 1.005 gives "1.01"); `digitNumber` is held within
    // 0 to 99.
    static std::string ShortenNumer(float moneyIn, int digitNumber = 2);

    static constexpr int MAX_DIGITS = 99;
};
