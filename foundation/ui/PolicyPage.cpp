/*
 * Hands the toolkit's policy link to the engine to open.
 */
#include "foundation/ui/PolicyPage.h"

#include "engine/device/Application.h"
#include "toolkit/common/NqCommonConst.h"

void PolicyPage::Open() { engine::Application::OpenURL(NqToolKit::NqCommonConst::PolicyLink); }
