// Start-up of the model as the program does it, for every model test.
#pragma once

#include <gtest/gtest.h>

// The engine model and the aircraft defaults, with the do-nothing device bound.
void StartModel();

// Fixture: a freshly started model before each test.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { StartModel(); }
};

// Fixture: the start-up state after the first calculation.
class CalculatedModelTest : public ModelTest {
protected:
    void SetUp() override;
};
