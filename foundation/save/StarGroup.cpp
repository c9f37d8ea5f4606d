#include "foundation/save/StarGroup.h"

#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"

StarGroup::StarGroup(ICounterView& view) : CurrencyCounter(view, VEvents::OnChangeStar(), &ResourcesManager::Star) {}

void StarGroup::ShowStar() {
    Refresh();
}
