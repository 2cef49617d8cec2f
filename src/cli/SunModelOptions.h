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

inline const std::string kModelOption = "--model";
inline const std::set<std::string> kPreciseValueOptions = {"--height", "--pressure",
                                                           "--temperature", "--delta-t"};

// --model's value; classic when absent. UsageError for any other value.
solar::SunModel parseModel(const Arguments& args);

// The precise model's air and clock from --height, --pressure, --temperature and --delta-t, each
// refused outside its range; UsageError also when one is given without --model precise.
solar::PreciseOptions parsePreciseOptions(const Arguments& args, solar::SunModel model);

}  // namespace kavintor::cli
