/*
 * Switches a row of tabs by hiding and unfocusing all of them before showing the chosen one, so
 * that at most one page is left visible whatever the state was before.
 */
#include "home/makeover/TabPages.h"

namespace SelfCare {

void TabPages::Paint(const Look& tab, bool focused, bool setNativeSize) {
    if (tab.selectBtn) {
        if (auto* picture = tab.selectBtn->GetGameObject().GetComponent<engine::Image>()) {
            picture->SetPicture(focused ? tab.buttonFocus : tab.buttonUnfocus);
            if (setNativeSize) picture->SetNativeSize();
        }
    }
    if (tab.background) tab.background->SetPicture(focused ? tab.backgroundFocus : tab.backgroundUnfocus);
}

bool TabPages::Switch(const std::vector<Look>& tabs, std::size_t chosen, const engine::GameObject* currentPage,
                      bool setNativeSize) {
    if (chosen >= tabs.size()) return false;
    // A null current page never matches, so the first switch always goes through.
    if (currentPage && currentPage == tabs[chosen].page) return false;
    for (const Look& tab : tabs) {
        if (tab.page) tab.page->SetActive(false);
        Paint(tab, false, setNativeSize);
    }
    if (tabs[chosen].page) tabs[chosen].page->SetActive(true);
    Paint(tabs[chosen], true, setNativeSize);
    return true;
}

}  // namespace SelfCare
