#pragma once
// An engine with a real offscreen window, renderer and immediate-mode layer. Skips the test when no GL
// context can be made at all. The window is opened once per process and never closed: the GL driver
// leaks a little when it is unloaded, which the leak checker would blame on the test.
#include <memory>

#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/input/InputModule.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

namespace pltest {

class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        static const pl::RenderResult opened = window_.open();
        if (!opened) GTEST_SKIP() << opened.message;
        pl::Screen::setSize(window_.width(), window_.height());
        pl::Application::setHeadless(false);
        render_ = std::make_unique<pl::RenderModule>(&window_);
        ASSERT_TRUE(render_->status()) << render_->status().message;
        input_ = std::make_unique<pl::InputModule>(&window_);
        gui_ = std::make_unique<pl::ImGuiLayer>(*render_);
        engine().addModule(input_.get());
        engine().addModule(render_.get());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        gui_.reset();
        render_.reset();
        input_.reset();
    }

    static pl::Window& sharedWindow() {
        static pl::Window* window = new pl::Window;  // deliberately never freed: see above
        return *window;
    }
    pl::Window& window_ = sharedWindow();
    std::unique_ptr<pl::RenderModule> render_;
    std::unique_ptr<pl::InputModule> input_;
    std::unique_ptr<pl::ImGuiLayer> gui_;
};

}  // namespace pltest
