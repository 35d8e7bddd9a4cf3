// Inspection: get, find.

#include <vector>

#include "engine/automation/commands.h"
#include "engine/physics/physics.h"

namespace engine {

void RunGet(Session& session, const Request& request, Answer& answer) {
    const bool byName = request.Has("name");
    const bool byTag = request.Has("tag");
    if (byName == byTag)
        throw CommandError(byName ? "get takes \"name\" or \"tag\", not both"
                                  : "get needs \"name\" (an object's name) or \"tag\"");
    const Scene& scene = session.app.GetScene();
    const GameObject* object = byName ? LookUpByName(scene, request.Text("name"))
                                      : LookUpByTag(scene, request.Text("tag"));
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
    DescribeInterface(*object, answer);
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
