/*
 * Uploads every primitive shape once, then draws the meshes of a pass from those shared buffers.
 * Create builds the shader program, and the constructor looks up its uniforms and fills one vertex
 * array per shape. Draw sorts the meshes into two queues, sets the state common to each, and hands
 * them one by one to DrawMesh, which sets only what differs between meshes.
 */
#include "engine/backend/sdl/MeshRenderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/backend/sdl/Matrix4.h"
#include "engine/backend/sdl/PrimitiveGeometry.h"

namespace engine {

namespace {

// The attribute locations 0, 1 and 2 must match the FloatAttribute calls in the constructor.
// Taking mat3 of uNormals is enough because that matrix has no translation.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat4 uNormals;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vNormal = mat3(uNormals) * aNormal;
    vUv = aUv * uUvScale + uUvOffset;
}
)";

// Brightness runs from 0.5 on faces turned away from the light to 1.0 on faces turned straight at
// it. Normals are normalised here because scaling and interpolation change their length; one
// flattened to zero counts as pointing up, which avoids dividing by zero.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColour;
uniform vec3 uToLight;
out vec4 fragColour;
const float kAmbient = 0.5;
const float kDiffuse = 0.5;
void main() {
    float len = length(vNormal);
    vec3 n = len > 0.0 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float light = kAmbient + kDiffuse * max(dot(n, uToLight), 0.0);
    vec4 c = texture(uTexture, vUv) * uColour;
    fragColour = vec4(c.rgb * light, c.a);
}
)";

// The sun: high above, a little from one side and one end, so that the faces of a box differ.
const Vector3 kToLight = Vector3(0.3f, 1.0f, -0.4f).Normalized();

// Points into the pass's mesh list, so it must not outlive the Draw call that made it.
struct Queued {
    const DrawnMesh* mesh;
    GLuint texture;
    float depth;  // along the camera's view
};

// One or three negative factors mirror the shape; two amount to a half turn, so (-1, 1, -1) gives
// a positive product and keeps its winding.
bool Mirrors(const Vector3& scale) { return scale.x * scale.y * scale.z < 0.0f; }

}  // namespace

std::unique_ptr<MeshRenderer> MeshRenderer::Create() {
    std::unique_ptr<GlProgram> program = GlProgram::Build("meshes", kVertexShader, kFragmentShader);
    if (!program) return nullptr;
    return std::unique_ptr<MeshRenderer>(new MeshRenderer(std::move(program)));
}

MeshRenderer::MeshRenderer(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
    const GlProgram& p = *program_;
    uniforms_ = {p.Uniform("uViewProjection"), p.Uniform("uModel"),    p.Uniform("uNormals"), p.Uniform("uColour"),
                 p.Uniform("uUvScale"),        p.Uniform("uUvOffset"), p.Uniform("uToLight")};
    ConfigureSampler(sampler_, GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR);
    // The index doubles as the PrimitiveShape value, so the size of meshes_ must keep up with that
    // enum.
    for (size_t shape = 0; shape < meshes_.size(); ++shape) {
        const MeshGeometry geometry = BuildPrimitive(static_cast<PrimitiveShape>(shape));
        GpuMesh& mesh = meshes_[shape];
        glBindVertexArray(mesh.vertexArray.Id());
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Id());
        FillBoundBuffer(GL_ARRAY_BUFFER, geometry.vertices, GL_STATIC_DRAW);
        // The vertex array records this binding, so it has to be bound first; drawing later needs
        // only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Id());
        FillBoundBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, GL_STATIC_DRAW);
        FloatAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
        FloatAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
        FloatAttribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
        mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
    }
    // Unbound so that a later index buffer binding elsewhere cannot replace the one recorded for
    // the last shape.
    glBindVertexArray(0);
}

void MeshRenderer::Draw(const CameraPass& pass, ScreenSize screen, TextureCache& textures) {
    if (pass.meshes.empty()) return;
    const CameraView& view = pass.view;
    const Vector3 forward = view.rotation * Vector3::forward();
    std::vector<Queued> opaque, translucent;
    for (const DrawnMesh& mesh : pass.meshes) {
        const GpuTexture texture = textures.Get(mesh.material->mainTexture);
        // Distance along the view direction, not straight-line distance: a mesh 10 ahead and 5 to
        // the side has depth 10.
        const Queued queued{&mesh, texture.id, Vector3::Dot(mesh.placement.position - view.position, forward)};
        (texture.translucent || mesh.material->colour.a < 1.0f ? translucent : opaque).push_back(queued);
    }
    // Being stable, the sort keeps meshes of equal depth in the pass's order, so they do not swap
    // from frame to frame.
    std::stable_sort(translucent.begin(), translucent.end(), [](const Queued& a, const Queued& b) { return a.depth > b.depth; });

    program_->Use();
    const Matrix4 viewProjection = Matrix4::Perspective(view.fieldOfView, view.Aspect(screen), view.nearClip, view.farClip) *
                                   Matrix4::View(view.position, view.rotation);
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3f(uniforms_.toLight, kToLight.x, kToLight.y, kToLight.z);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_.Id());
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two surfaces that coincide exactly the later one shows.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Queued& q : opaque) DrawMesh(*q.mesh, q.texture);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.25 drawn over 1 gives
    // 0.25 + 1 * 0.75 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque meshes hide translucent ones, but translucent ones do not
    // cut each other out.
    glDepthMask(GL_FALSE);
    for (const Queued& q : translucent) DrawMesh(*q.mesh, q.texture);
    // Turned back on because glClear leaves the depth buffer untouched while depth writes are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void MeshRenderer::DrawMesh(const DrawnMesh& mesh, GLuint texture) {
    const auto shape = static_cast<size_t>(mesh.shape);
    // A shape value outside the table is skipped rather than read past its end.
    if (shape >= meshes_.size()) return;
    const Material& material = *mesh.material;
    // Outward faces wind clockwise on screen; a mirroring scale turns them around.
    glFrontFace(Mirrors(mesh.placement.scale) ? GL_CCW : GL_CW);
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, Matrix4::FromPlacement(mesh.placement).Data());
    glUniformMatrix4fv(uniforms_.normals, 1, GL_FALSE, Matrix4::NormalsOf(mesh.placement).Data());
    glUniform4f(uniforms_.colour, material.colour.r, material.colour.g, material.colour.b, material.colour.a);
    glUniform2f(uniforms_.uvScale, material.textureScale.x, material.textureScale.y);
    glUniform2f(uniforms_.uvOffset, material.textureOffset.x, material.textureOffset.y);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GpuMesh& gpu = meshes_[shape];
    glBindVertexArray(gpu.vertexArray.Id());
    // The index type must match the uint16_t indices of MeshGeometry; the null pointer is offset 0
    // in the recorded index buffer.
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
