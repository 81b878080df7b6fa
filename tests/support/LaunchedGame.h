#pragma once
// The game launched in a headless frame as the desktop launches it, with the start menu up and
// the table idle: the spare screens and the test entries open over it.
#include <gtest/gtest.h>

#include "support/HeadlessTable.h"
#include "support/TempDir.h"

class LaunchedGame : public ::testing::Test {
protected:
    explicit LaunchedGame(eng::Size frame = {2208, 1242})
        : game(frame, TEST_ASSET_DIR, HeadlessTable::Launch{settings.file("settings.txt")}) {}

    TempDir settings;
    HeadlessTable game;
};
