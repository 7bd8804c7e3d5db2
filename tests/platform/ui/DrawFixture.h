#pragma once
// A UI fixture that draws through GL (SDL's offscreen driver) into a 540x960 window and reads pixels back;
// skipped where no GL context opens.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <memory>

#include "UiFixture.h"
#include "platform/render/Window.h"
#include "platform/ui/UiRenderer.h"

namespace pltest {

class DrawFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const pl::RenderResult opened = window_.open();
        if (!opened) GTEST_SKIP() << opened.message;
        renderer_ = std::make_unique<pl::UiRenderer>();
    }
    void TearDown() override {
        renderer_.reset();
        window_.close();
        UiFixture::TearDown();
    }
    /// Clears to white, draws the canvases and reads the pixel at (x, y) from the bottom-left.
    void draw() {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        renderer_->draw(pl::Screen::width(), pl::Screen::height());
    }
    std::array<int, 3> pixel(int x, int y) {
        std::array<unsigned char, 4> p{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return {p[0], p[1], p[2]};
    }

    pl::Window window_;
    std::unique_ptr<pl::UiRenderer> renderer_;
    static constexpr std::array<int, 3> kWhite{255, 255, 255}, kBlack{0, 0, 0};
};

}  // namespace pltest
