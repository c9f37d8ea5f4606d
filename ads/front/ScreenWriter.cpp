#include "ads/front/ScreenWriter.h"

namespace NqToolKit {

void ScreenWriter::Write(std::string_view /*message*/) {}

}  // namespace NqToolKit
