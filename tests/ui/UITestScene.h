// Test fixture: a UI root with one camera set and its six layer parents, and windows built in code.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/UILayerManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIStackManager.h"
#include "game/ui/UISystemManager.h"

namespace uitest {

// Builds in code the scene that UIManager works on and clears it away after each test. SetUp wipes
// the managers' static state, creates the root, canvas, camera and layers, then installs the
// window builder and calls Init last, when all of that is in place. A test registers its window
// types with AddWindow, and the builder finds the factory by name when a window is wanted. root
// and canvas point at objects created in the scene of the engine member.
class UISceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::UIManager::Reset();
        game::UISystemManager::Clear();
        root = engine.scene().CreateObject("UIManager");
        root->AddComponent<game::UIManager>();
        auto* layers = root->AddComponent<game::UILayerManager>();
        root->AddComponent<game::UIStackManager>();
        canvas = root->CreateChild("Canvas");
        canvas->rect().sizeDelta = {1080, 1920};
        game::UICameraData set;
        set.m_key = "UICamera";
        set.m_root = canvas;
        set.m_camera = canvas->CreateChild("Camera");
        set.m_GameUILayerParent = canvas->CreateChild("GameUI");
        set.m_FixedLayerParent = canvas->CreateChild("Fixed");
        set.m_NormalLayerParent = canvas->CreateChild("Normal");
        set.m_TopbarLayerParent = canvas->CreateChild("TopBar");
        set.m_UpperParent = canvas->CreateChild("Upper");
        set.m_PopUpLayerParent = canvas->CreateChild("PopUp");
        for (auto* layer :
             {set.m_GameUILayerParent.get(), set.m_FixedLayerParent.get(), set.m_NormalLayerParent.get(),
              set.m_TopbarLayerParent.get(), set.m_UpperParent.get(), set.m_PopUpLayerParent.get()}) {
            // Anchors on opposite corners with no extra size make the layer follow the size of the
            // canvas.
            layer->rect().anchorMin = {0, 0};
            layer->rect().anchorMax = {1, 1};
            layer->rect().sizeDelta = {0, 0};
        }
        // The list gets a copy, so every field of the set must be filled in by now.
        layers->UICameraList.push_back(set);
        game::UIManager::SetWindowBuilder([this](const std::string& name) -> engine::GameObject* {
            auto it = factories.find(name);
            // A name without a factory gives null instead of an exception, so a test can ask for
            // an unknown window.
            if (it == factories.end()) return nullptr;
            engine::GameObject* go = engine.scene().CreateObject(name);
            it->second(go);
            return go;
        });
        game::UIManager::SetWindowDisposer(nullptr);
        game::UIManager::Init();
    }
    void TearDown() override {
        // The builder captured this fixture, so it is removed before the fixture goes away.
        game::UIManager::SetWindowBuilder(nullptr);
        game::UIManager::Reset();
        game::UISystemManager::Clear();
    }

    // Makes `name` buildable as a window of class T with the given layer.
    template <class T>
    void AddWindow(game::UIType type, float posZ = 0, std::function<void(T*)> setup = {}) {
        // The factory runs after AddWindow has returned, so it captures by value. Registering the
        // same T again replaces the earlier factory, and setup runs last so that it can override
        // type and posZ.
        factories[game::UIManager::NameOf<T>()] = [type, posZ, setup](engine::GameObject* go) {
            T* w = go->AddComponent<T>();
            w->UIType = type;
            w->posZ = posZ;
            if (setup) setup(w);
        };
    }
    // Takes the object name under the canvas, such as "TopBar", not the field name.
    engine::GameObject* Layer(const char* name) { return canvas->FindChild(name); }

    engine::Engine engine;
    engine::GameObject* root = nullptr;
    engine::GameObject* canvas = nullptr;
    std::map<std::string, std::function<void(engine::GameObject*)>> factories;
};

}  // namespace uitest
