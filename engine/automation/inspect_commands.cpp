// Inspection: get, find.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/automation/commands.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr std::int64_t kLargestIndex = 1'000'000'000;

// The index-th active object with that name or tag, in scene order (as find lists them).
const GameObject* NthActive(const Scene& scene, bool byName, const std::string& key,
                            std::int64_t index) {
    std::vector<GameObject*> found;
    if (byName) {
        scene.ForEachObject([&](GameObject& object) {
            if (object.Name() == key && object.ActiveInHierarchy()) found.push_back(&object);
        });
    } else {
        scene.FindAllWithTag(key, found);
    }
    return index < static_cast<std::int64_t>(found.size()) ? found[index] : nullptr;
}

}  // namespace

void RunGet(Session& session, const Request& request, Answer& answer) {
    const bool byName = request.Has("name");
    const bool byTag = request.Has("tag");
    if (byName == byTag)
        throw CommandError(byName ? "get takes \"name\" or \"tag\", not both"
                                  : "get needs \"name\" (an object's name) or \"tag\"");
    const Scene& scene = session.app.GetScene();
    const std::string& key = request.Text(byName ? "name" : "tag");
    const GameObject* object = nullptr;
    if (request.Has("index"))
        object = NthActive(scene, byName, key, request.Integer("index", 0, kLargestIndex));
    else
        object = byName ? LookUpByName(scene, key) : LookUpByTag(scene, key);
    answer["exists"] = object != nullptr;
    if (!object) return;
    const Transform& transform = object->GetTransform();
    answer["name"] = object->Name();
    answer["tag"] = object->Tag();
    answer["active"] = object->ActiveInHierarchy();
    answer["activeSelf"] = object->ActiveSelf();
    answer["position"] = VectorValue(transform.Position());
    answer["rotation"] = VectorValue(transform.EulerAngles());
    if (const auto* body = object->GetComponent<RigidBody>())
        answer["velocity"] = VectorValue(body->Velocity());
    if (const auto* camera = object->GetComponent<Camera>()) answer["camera"] = camera->Enabled();
    DescribeInterface(*object, session.app.Ui(), answer);
}

void RunFind(Session& session, const Request& request, Answer& answer) {
    std::vector<GameObject*> found;
    session.app.GetScene().FindAllWithTag(request.Text("tag"), found);
    Answer names = Answer::array();
    for (const GameObject* object : found)
        names.push_back(object->Name());
    answer["names"] = std::move(names);
}

}  // namespace engine
