#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/common/EventCenter.h"
#include "play/GameEvent.h"
#include "tests/support/EngineTest.h"

// A status holder on a fresh engine, with a journal of what it made happen: launcher poses sent
// through the event centre ("pose 4"), the map event ("map") and what the listeners saw.
class StatusTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallEngineSystems();
        holder = engine::GameObject::Create("GameEvent")->AddComponent<GameEvent>();
        EventCenter::register_(GameEventId::PlayerState,
                               EventCallback::FromCallable([this](int32_t, const std::any& pose) {
                                   journal.push_back("pose " + std::to_string(std::any_cast<int32_t>(pose)));
                               }));
        GameEvent::OnMapState.Add(
            GameEvent::GameNotifyHandler::FromCallable([this] { journal.push_back("map"); }));
    }

    static std::string Name(GameState state) {
        return std::string(EnumMemberName<GameState>(static_cast<int32_t>(state)).value_or("?"));
    }

    // A listener that notes "<who> <new status> over <stored status>".
    GameEvent::GameStatusHandler Listener(const std::string& who) {
        return GameEvent::GameStatusHandler::FromCallable([this, who](GameState value) {
            journal.push_back(who + " " + Name(value) + " over " + Name(holder->GameStatus()));
        });
    }

    // An inactive child of "Canvas" (made on first use), like the in-play notices.
    engine::GameObject* AddNotice(const std::string& name) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        if (!canvas) canvas = engine::GameObject::Create("Canvas");
        engine::GameObject* notice = engine::GameObject::Create(name, canvas->transform());
        notice->SetActive(false);
        return notice;
    }

    GameEvent* holder = nullptr;
    std::vector<std::string> journal;
};
