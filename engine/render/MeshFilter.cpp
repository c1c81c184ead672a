/*
 * Turns the authored "mesh" field into a mesh by picking the MeshBuilder shape it names.
 * ReadFields runs the static field table, whose one entry hands the child object to BuildShape, so
 * every read builds a new mesh even for equal shapes.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> BuildShape(const FieldReader& mesh) {
  std::string shape;
  mesh.Required("shape", shape);
  // "size" has three components here but two for roundedSlab, whose thickness comes from "depth".
  if (shape == "box") return MeshBuilder::Box(mesh.Get("size", glm::vec3(1)));
  if (shape == "sphere") return MeshBuilder::Sphere(mesh.Get("radius", 0.5f));
  if (shape == "dome") return MeshBuilder::Dome(mesh.Get("radius", 0.5f), mesh.Get("height", 0.3f));
  if (shape == "roundedSlab")
    return MeshBuilder::RoundedSlab(mesh.Get("size", glm::vec2(1)), mesh.Get("depth", 0.2f),
                                    mesh.Get("cornerRadius", 0.2f));
  // This call must not return, as no mesh follows it to give back.
  mesh.Fail("shape", "names the unknown shape '" + shape + "' (box, sphere, dome, roundedSlab)");
}

}  // namespace

const FieldTable<MeshFilter>& MeshFilter::Fields() {
  using T = MeshFilter;
  static const auto table = FieldTable<T>()
                                .Custom("mesh", "mesh",
                                        [](T& filter, const FieldReader& fields, ObjectReadContext&) {
                                          // Without the field, a mesh that was already set stays.
                                          if (fields.Has("mesh")) filter.mesh_ = BuildShape(fields.Child("mesh"));
                                        });
  return table;
}

void MeshFilter::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

}  // namespace engine
