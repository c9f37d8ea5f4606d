#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "foundation/save/DataManager.h"

// A doll skeleton with one slot per piece and an "overlap" slot that every "<Folder>/Overlap" skin also
// covers, with an attachment named after its folder, so the composition order shows in one slot. The
// data also holds "Hair/default_long", which no composer may put on.
class DollTestSkeleton {
public:
    static inline const std::vector<std::string> kFolders{"Top",  "Dress", "Pant",  "Skirt", "Hat",     "Hair",
                                                          "Shoes", "Socks", "Bag", "Glass", "Necklace"};

    static std::shared_ptr<const engine::SkeletonData> Data() {
        auto data = std::make_shared<engine::SkeletonData>("TestDoll");
        const int body = data->AddSlot("body");
        engine::Skin base("default");
        base.SetAttachment(body, "Body/Body");
        data->AddSkin(base);
        const int overlap = data->AddSlot("overlap");
        for (const std::string& folder : kFolders) {
            const int slot = data->AddSlot(folder);
            for (const std::string item : {"01", "02"}) Single(*data, folder + "/" + folder + item, slot);
            engine::Skin wide(folder + "/Overlap");
            wide.SetAttachment(slot, folder + "/Overlap");
            wide.SetAttachment(overlap, folder);
            data->AddSkin(wide);
        }
        Single(*data, "Hair/default_long", data->FindSlot("Hair")->index);
        for (const std::string under : {"Top", "Bot"}) {
            const int slot = data->AddSlot("Underware" + under);
            Single(*data, "Underware/" + under + "Under01", slot);
            engine::Skin wide("Underware/" + under + "Overlap");
            wide.SetAttachment(overlap, "Underware" + under);
            data->AddSkin(wide);
        }
        return data;
    }

    // A fresh run: empty store, no saved outfit, no catalogue, log captured.
    static void ResetRun() {
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearCaptured();
        engine::PlayerPrefs::UseMemory();
        DataManager::ResetInstance();
    }

    // A doll object whose renderer is set up with the test data; the composer still has to be added.
    template <typename Renderer>
    static Renderer& MakeRenderer(engine::Engine& engine, const std::string& name) {
        auto& renderer = engine.CreateObject(name).AddComponent<Renderer>();
        renderer.Initialize(Data());
        return renderer;
    }

    // The attachment each slot of the skeleton shows, slots showing nothing left out.
    static std::map<std::string, std::string> Shown(const engine::Skeleton& skeleton) {
        std::map<std::string, std::string> shown;
        for (const auto& slot : skeleton.Slots()) {
            if (!slot.attachment.empty()) shown[slot.data->name] = slot.attachment;
        }
        return shown;
    }

private:
    static void Single(engine::SkeletonData& data, const std::string& name, int slot) {
        engine::Skin skin(name);
        skin.SetAttachment(slot, name);
        data.AddSkin(skin);
    }
};
