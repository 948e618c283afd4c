#pragma once
// The expression evaluator behind every number the user types: plain numbers, arithmetic with
// ^ * / % & + - | =, parentheses, the constants pi and e, functions (sqrt, ln, sin, ...),
// factorial "!" and hexadecimal "$". Failures raise EAssignError with a text that starts with
// "Entry could not be evaluated:" and a carriage return.
#include <string>

namespace corvex {

namespace evaluator {

inline constexpr const char* kErrorPrefix = "Entry could not be evaluated:\r";
inline constexpr const char* kBlank = "entry cannot be blank";
inline constexpr const char* kParentheses = "() (parentheses) do not match";
inline constexpr const char* kInvalidExpression = "invalid expression";
inline constexpr const char* kInvalidCharacters = "invalid character(s) in expression";
inline constexpr const char* kInvalidHex = "invalid use of $ (hex function)";
inline constexpr const char* kFactorial = "! (factoral) applicable to integers only";
// Arithmetic failures are reported like the other errors instead of giving a value.
inline constexpr const char* kDivisionByZero = "division by zero";
inline constexpr const char* kLogarithm = "logarithm of a non-positive number";
inline constexpr const char* kNotFinite = "the result is not a finite number";
// An entry is refused when it would take more than these to evaluate: deeper nesting of
// parentheses, functions or factorials, or more operations in all.
inline constexpr int kMostNesting = 100;
inline constexpr int kMostOperations = 1000;
inline constexpr const char* kTooDeep = "the expression is nested more than 100 levels deep";
inline constexpr const char* kTooLong = "the expression has more than 1000 operations";
// A value beyond this magnitude is refused at entry, so that whatever is stored can be saved
// and read back as the same finite number.
inline constexpr double kLargestEntry = 1.0e30;
inline constexpr const char* kTooLarge = "the value is larger than 1E30 in magnitude";

double Evaluate(const std::string& text);

}  // namespace evaluator

}  // namespace corvex
