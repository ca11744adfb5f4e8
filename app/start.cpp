/*
 * Handles the start modes that need no window: help and version print and return 0, misuse reports
 * the problem with the usage and returns 2, and batch runs with the user's settings store. The
 * window mode returns nothing, so the caller opens one.
 */
#include "app/start.h"

#include <iostream>

#include "app/batch.h"
#include "app/config_store.h"

namespace orvanel {

std::optional<int> RunWithoutWindow(const StartRequest& request, int argc, char** argv) {
    switch (request.mode) {
        case StartMode::Help:
            std::cout << HelpText();
            return 0;
        case StartMode::Version:
            std::cout << VersionText() << '\n';
            return 0;
        case StartMode::Misuse:
            std::cerr << "orvanel: " << request.problem << '\n' << UsageText();
            return 2;
        case StartMode::Batch: {
            const auto settings = ConfigStore::ForUser();
            return RunBatch(argc, argv, std::cout, std::cerr, *settings);
        }
        case StartMode::Window:
            break;
    }
    return std::nullopt;
}

}  // namespace orvanel
