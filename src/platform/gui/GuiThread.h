#pragma once

#include <functional>

// Runs `work` on the GUI thread and returns when it is done. Called on the GUI thread it runs
// inline: a blocking queued call to the thread that is waiting would never return.
void runOnGuiThreadAndWait(const std::function<void()>& work);
