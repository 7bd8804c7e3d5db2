#pragma once
// A headless engine with input and UI routing, a 1080x1920 screen (canvas units = pixels) and a canvas.
#include <glm/glm.hpp>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiModule.h"
#include "support/EngineFixture.h"

namespace pltest {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedSize_ = {pl::Screen::width(), pl::Screen::height()};
        pl::Screen::setSize(1080, 1920);
        engine().addModule(&input_);
        ui_.attach(engine(), nullptr);
        canvas_ = &pl::Ui::createCanvas("Canvas");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        pl::Screen::setSize(savedSize_.x, savedSize_.y);
    }

    pl::Transform& root() { return canvas_->transform(); }
    /// A press and a release at a screen point, one frame each.
    void tap(glm::vec2 at) { tap(at, at); }
    void tap(glm::vec2 pressAt, glm::vec2 releaseAt) {
        pl::Input::simulatePointer(true, pressAt);
        runFrames(1);
        pl::Input::simulatePointer(false, releaseAt);
        runFrames(1);
    }

    pl::InputModule input_;
    pl::UiModule ui_;
    pl::Canvas* canvas_ = nullptr;
    glm::ivec2 savedSize_{0};
};

}  // namespace pltest
