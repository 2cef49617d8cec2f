// SPDX-License-Identifier: Apache-2.0
#include "shading/SignChanges.h"

#include <algorithm>
#include <cmath>

namespace kavintor::shading {
namespace {

class Search {
 public:
  Search(const std::function<long double(long double)>& f, long double rate, long double finest)
      : f_(f), rate_(rate), finest_(finest) {}

  void stretch(long double a, long double fa, long double b, long double fb) {
    const bool sameSign = (fa < 0) == (fb < 0);
    // Going from fa to zero and back to fb takes at least (|fa| + |fb|) / rate.
    if (sameSign && std::fabs(fa) + std::fabs(fb) > rate_ * (b - a)) return;
    if (b - a <= finest_) {
      if (!sameSign) changes.push_back(narrow(a, fa, b, fb));
      return;
    }
    const long double middle = (a + b) / 2;
    const long double fm = f_(middle);
    stretch(a, fa, middle, fm);
    stretch(middle, fm, b, fb);
  }

  std::vector<long double> changes;

 private:
  // Closes in on the one change the bracket [a, b] holds, down to the resolution: a secant's
  // guess, checked by a look half the resolution either side of it; where the guess misses,
  // the bracket keeps the part that holds the change and is halved besides.
  long double narrow(long double a, long double fa, long double b, long double fb) const {
    constexpr long double kHalf = kSearchResolution / 2;
    while (b - a > kSearchResolution) {
      long double guess = a + (b - a) * fa / (fa - fb);
      guess = std::clamp(guess, a + kHalf, b - kHalf);
      const long double low = guess - kHalf, high = guess + kHalf;
      const long double fLow = f_(low), fHigh = f_(high);
      if ((fLow < 0) != (fHigh < 0)) return guess;
      if ((fLow < 0) != (fa < 0)) {
        b = low;
        fb = fLow;
      } else {
        a = high;
        fa = fHigh;
      }
      if (b - a <= kSearchResolution) break;
      const long double middle = (a + b) / 2, fm = f_(middle);
      if ((fm < 0) == (fa < 0)) {
        a = middle;
        fa = fm;
      } else {
        b = middle;
        fb = fm;
      }
    }
    return (a + b) / 2;
  }

  const std::function<long double(long double)>& f_;
  long double rate_, finest_;
};

}  // namespace

std::vector<long double> signChanges(const std::function<long double(long double)>& f,
                                     long double from, long double to, long double rate,
                                     long double finest) {
  if (!(to > from)) return {};
  Search search(f, rate, finest);
  search.stretch(from, f(from), to, f(to));
  return search.changes;
}

}  // namespace kavintor::shading
