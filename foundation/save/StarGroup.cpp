/*
 * Passes the star change event to the counter base and shows the balance currently stored.
 */
#include "foundation/save/StarGroup.h"

#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"

StarGroup::StarGroup() : CurrencyCounter(VEvents::OnChangeStar()) {}

void StarGroup::ShowStar() {
    Show(txtStar.Get(), icon.Get(), ResourcesManager::Star());
}
