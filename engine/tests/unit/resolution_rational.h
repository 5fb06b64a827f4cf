// Exact fractions for the house-edge tests: 128-bit numerator and
// denominator, always reduced; an overflow throws instead of wrapping.
#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tumblecore {

// Holds a fraction in lowest terms with a positive denominator, so equality can compare the two
// parts directly. The two-argument constructor brings this about through Reduce, and the
// arithmetic operators build their results with that constructor. Products and sums go through Mul
// and Add, which throw on overflow; common factors are cancelled beforehand so that larger
// operands still fit.
class Rational {
public:
  using Int = __int128;

  Rational(int64_t whole = 0) : num_(whole), den_(1) {}
  Rational(Int num, Int den) : num_(num), den_(den) {
    if (den_ == 0) throw std::domain_error("fraction with denominator 0");
    Reduce();
  }

  // A double that must be a whole number of half dollars (the vig's step).
  static Rational FromHalves(double dollars) {
    // The truncating cast changes a value that has a fraction left: 1.5 doubles to 3 and becomes
    // 3/2, while 1.25 doubles to 2.5, is cut to 2 and throws.
    const double halves = dollars * 2.0;
    const auto whole = static_cast<int64_t>(halves);
    if (static_cast<double>(whole) != halves) throw std::domain_error("amount is not a whole number of halves");
    return Rational(whole, 2);
  }

  Int num() const { return num_; }
  Int den() const { return den_; }

  friend Rational operator+(const Rational& a, const Rational& b) {
    // Over the least common denominator, which keeps the numbers small.
    const Int common = Gcd(a.den_, b.den_);
    // For 1/6 + 1/4 the common factor is 2, so the scales are 2 and 3 and the sum is (2 + 3) / 12
    // = 5/12.
    const Int aScale = b.den_ / common;
    const Int bScale = a.den_ / common;
    return Rational(Add(Mul(a.num_, aScale), Mul(b.num_, bScale)), Mul(a.den_, aScale));
  }
  friend Rational operator-(const Rational& a) { return Rational(-a.num_, a.den_); }
  friend Rational operator-(const Rational& a, const Rational& b) { return a + (-b); }
  friend Rational operator*(const Rational& a, const Rational& b) {
    // Cancels crosswise before multiplying: 7/6 times 36/7 gives g1 = 7 and g2 = 6, leaving 1 * 6
    // over 1 * 1.
    const Int g1 = Gcd(a.num_, b.den_);
    const Int g2 = Gcd(b.num_, a.den_);
    return Rational(Mul(a.num_ / g1, b.num_ / g2), Mul(a.den_ / g2, b.den_ / g1));
  }
  friend Rational operator/(const Rational& a, const Rational& b) {
    if (b.num_ == 0) throw std::domain_error("division by a zero fraction");
    return a * Rational(b.den_, b.num_);
  }
  friend bool operator==(const Rational& a, const Rational& b) { return a.num_ == b.num_ && a.den_ == b.den_; }

  std::string ToString() const { return Text(num_) + "/" + Text(den_); }
  friend void PrintTo(const Rational& value, std::ostream* out) { *out << value.ToString(); }

private:
  static Int Abs(Int value) { return value < 0 ? -value : value; }
  static Int Gcd(Int a, Int b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
      const Int rest = a % b;
      a = b;
      b = rest;
    }
    // Never returns 0, since callers divide by the result. Zero over 5 yields 5 and so reduces to
    // 0/1.
    return a == 0 ? 1 : a;
  }
  static Int Mul(Int a, Int b) {
    Int product;
    if (__builtin_mul_overflow(a, b, &product)) throw std::overflow_error("fraction overflow");
    return product;
  }
  static Int Add(Int a, Int b) {
    Int sum;
    if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("fraction overflow");
    return sum;
  }
  static std::string Text(Int value) {
    if (value == 0) return "0";
    const bool negative = value < 0;
    std::string digits;
    for (Int rest = Abs(value); rest != 0; rest /= 10) digits.insert(digits.begin(), char('0' + int(rest % 10)));
    return negative ? "-" + digits : digits;
  }
  void Reduce() {
    // The sign belongs to the numerator; otherwise 1/-2 and -1/2 would compare unequal.
    if (den_ < 0) {
      num_ = -num_;
      den_ = -den_;
    }
    const Int divisor = Gcd(num_, den_);
    num_ /= divisor;
    den_ /= divisor;
  }

  Int num_;
  Int den_;
};

}  // namespace tumblecore
