// SPDX-License-Identifier: Apache-2.0
// The options that choose the sun's model on the commands that calculate or draw it:
// --model classic|precise, and for kavintor-cli sun the precise model's --height, --pressure,
// --temperature and --delta-t.
#pragma once

#include <set>
#include <string>

#include "cli/Command.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/SunModel.h"

namespace kavintor::cli {

inline constexpr Option kModelOption{"--model", "classic|precise",
                                     "the sun's model: classic (the default) or precise"};
inline const Options kPreciseOptions = {
    {"--height", "M", "the precise sun's observer height above sea level, -500 to 9000 m (0)"},
    {"--pressure", "MBAR",
     "the precise sun's air pressure, 0 to 1100 mbar (1013.25); 0: no refraction"},
    {"--temperature", "C", "the precise sun's air temperature, -90 to 60 degrees C (12)"},
    {"--delta-t", "SECONDS", "the precise sun's Delta T, -1000 to 10000 s (from the date)"}};

// --model's value; classic when absent. UsageError for any other value.
solar::SunModel parseModel(const Arguments& args);

// The precise model's air and clock from --height, --pressure, --temperature and --delta-t, each
// refused outside its range; UsageError also when one is given without --model precise.
solar::PreciseOptions parsePreciseOptions(const Arguments& args, solar::SunModel model);

}  // namespace kavintor::cli
