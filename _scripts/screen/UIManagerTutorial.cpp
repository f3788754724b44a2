// The tutorial's steps.
#include <string_view>

#include "_scripts/screen/UIManager.h"

// Until the tutorial's steps are built, a step is only remembered, for the steps' readers.
void UIManager::doTutorial(std::string_view step) { tutStep = step; }
