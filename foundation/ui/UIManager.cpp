/*
 * Takes the canvas from its own object at start, replacing any wired one.
 */
#include "foundation/ui/UIManager.h"

void UIManager::Start() { canvas = GetComponent<engine::Canvas>(); }
