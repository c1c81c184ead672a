/*
 * Draws a frame in fixed layers: the UI behind the scene, the lit meshes, the billboards, then the
 * UI in front. Meshes use one program and their own vertex arrays from the cache; billboards and
 * UI are both turned into quads that share a second program, a scratch list and one pair of
 * buffers. Each pass sets the GL state it needs and puts back what would disturb the next. Render
 * also records the frame size, which the UI projection and the pixel read-back rely on. The GL
 * context must be current for all of it, destruction included.
 */
#include "engine/render/GlRenderer.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlShaders.h"

namespace engine {
namespace {

// The scale is applied without clamping, so a red of 0.5 at intensity 3 reaches the shader as 1.5.
// Alpha is dropped.
void SetColor3(const GlApi& gl, GLint location, const Color& c, float scale = 1) {
  const float v[3] = {c.r * scale, c.g * scale, c.b * scale};
  gl.Uniform3fv(location, 1, v);
}

}  // namespace

// On failure the half-built renderer is destroyed here, error keeps the reason and the caller gets
// null.
std::unique_ptr<GlRenderer> GlRenderer::Create(const GlApi::Loader& loader, std::string& error, Flavour flavour) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->Init(loader, flavour, error)) return nullptr;
  return renderer;
}

bool GlRenderer::Init(const GlApi::Loader& loader, Flavour flavour, std::string& error) {
  // Must come first: everything below calls through gl_, and both programs keep a pointer to it.
  if (!gl_.Load(loader, error)) return false;
  lit_ = std::make_unique<GlProgram>(gl_);
  quad_ = std::make_unique<GlProgram>(gl_);
  const char* header = flavour == Flavour::Es30 ? GlShaders::kEsHeader : GlShaders::kCoreHeader;
  if (!lit_->Build("lit", header, GlShaders::kLitVertex, GlShaders::kLitFragment, error) ||
      !quad_->Build("quad", header, GlShaders::kQuadVertex, GlShaders::kQuadFragment, error))
    return false;
  // Both programs are linked: what the compiler keeps for further compiles (Mesa's built-in
  // functions, some megabytes) is never needed again.
  if (gl_.ReleaseShaderCompiler) gl_.ReleaseShaderCompiler();
  cache_ = std::make_unique<GlResourceCache>(gl_);
  gl_.GenVertexArrays(1, &quadVao_);
  gl_.GenBuffers(1, &quadVbo_);
  gl_.GenBuffers(1, &quadEbo_);
  // The vertex array is bound before the buffers because it records the element buffer binding and
  // the attribute layout. Drawing later needs only this one bind.
  gl_.BindVertexArray(quadVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  // Component counts of position, uv and color, for attributes 0, 1 and 2 in the same order as the
  // offsets below. The shader's attribute locations must agree.
  const GLint sizes[] = {3, 2, 4};
  const size_t offsets[] = {offsetof(QuadVertex, position), offsetof(QuadVertex, uv), offsetof(QuadVertex, color)};
  for (GLuint attribute = 0; attribute < 3; ++attribute) {
    gl_.EnableVertexAttribArray(attribute);
    gl_.VertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsets[attribute]));
  }
  gl_.BindVertexArray(0);
  return true;
}

// Init can fail before any of these names exist, even with GL pointers still null, so each group
// is deleted only if it was generated.
GlRenderer::~GlRenderer() {
  if (resolveFramebuffer_) {
    gl_.DeleteFramebuffers(1, &resolveFramebuffer_);
    gl_.DeleteRenderbuffers(1, &resolveColor_);
  }
  if (quadVao_) {
    gl_.DeleteBuffers(1, &quadVbo_);
    gl_.DeleteBuffers(1, &quadEbo_);
    gl_.DeleteVertexArrays(1, &quadVao_);
  }
}

std::string GlRenderer::DriverDescription() const {
  auto text = [this](GLenum name) {
    const GLubyte* value = gl_.GetString(name);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
  };
  return text(GL_VERSION) + ", " + text(GL_RENDERER);
}

void GlRenderer::Render(const RenderFrame& frame) {
  // Recorded before the size check, so a frame with no pixels still counts in the statistics.
  stats_.Record(frame);
  // A minimised window has no pixels to draw into.
  if (frame.width <= 0 || frame.height <= 0) return;
  width_ = frame.width;
  height_ = frame.height;
  gl_.Viewport(0, 0, width_, height_);
  // glClear obeys both the scissor rectangle and the depth mask. A leftover scissor would clear
  // only part of the picture, and a mask left off would keep the last frame's depth.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.DepthMask(GL_TRUE);
  const Color& bg = frame.camera.background;
  gl_.ClearColor(bg.r, bg.g, bg.b, 1);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawUi(frame.uiBehind);
  DrawMeshes(frame);
  DrawBillboards(frame);
  DrawUi(frame.ui);
  // Sweeps when the recorded count is a multiple of 120, such as 240. A frame that returned early
  // above does not get here, even on such a count.
  if (stats_.frames % 120 == 0) cache_->Sweep();
}

// Items are drawn in list order with no sorting here, so overlapping transparent meshes blend
// correctly only if the list already holds them back to front.
void GlRenderer::DrawMeshes(const RenderFrame& frame) {
  gl_.Enable(GL_DEPTH_TEST);
  // With LEQUAL, a surface at exactly the depth already stored is still drawn, so the later of two
  // coinciding surfaces wins.
  gl_.DepthFunc(GL_LEQUAL);
  gl_.Disable(GL_CULL_FACE);
  lit_->Use();
  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  gl_.UniformMatrix4fv(lit_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  // The direction must not be zero, since a zero vector cannot be normalised.
  const glm::vec3 direction = glm::normalize(frame.light.direction);
  gl_.Uniform3fv(lit_->Uniform("uLightDirection"), 1, glm::value_ptr(direction));
  SetColor3(gl_, lit_->Uniform("uLightColor"), frame.light.color, frame.light.intensity);
  SetColor3(gl_, lit_->Uniform("uAmbient"), frame.light.ambient);
  gl_.Uniform3fv(lit_->Uniform("uCameraPosition"), 1, glm::value_ptr(frame.camera.position));
  gl_.Uniform1i(lit_->Uniform("uBaseMap"), 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  for (const MeshDrawItem& item : frame.meshes.Items()) {
    const Material& material = *item.material;
    const bool transparent = material.Transparent();
    if (transparent) {
      gl_.Enable(GL_BLEND);
      gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      gl_.Disable(GL_BLEND);
    }
    // Transparent meshes are tested against depth but do not write it, so they never hide what is
    // drawn after them.
    gl_.DepthMask(transparent ? GL_FALSE : GL_TRUE);
    const std::shared_ptr<Texture> baseMap = material.MainTexture();
    // A material without a texture gets the white one, so the sampler never reads the texture left
    // by the previous item.
    gl_.BindTexture(GL_TEXTURE_2D, cache_->TextureFor(baseMap ? baseMap : Texture::White()));
    const glm::vec4 color = material.GetColor().ToVec4();
    gl_.Uniform4fv(lit_->Uniform("uBaseColor"), 1, glm::value_ptr(color));
    gl_.Uniform1f(lit_->Uniform("uSmoothness"), material.GetFloat(Material::kSmoothness, 0.5f));
    gl_.UniformMatrix4fv(lit_->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
    // model scaled by (2, 1, 1) scales normals by (0.5, 1, 1). The model's 3x3 part must be
    // invertible.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    gl_.UniformMatrix3fv(lit_->Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    DrawMesh(item);
  }
  // Unbound so that a later element buffer binding is not recorded in the last mesh's vertex
  // array.
  gl_.BindVertexArray(0);
  gl_.DepthMask(GL_TRUE);
}

void GlRenderer::DrawMesh(const MeshDrawItem& item) {
  const GlResourceCache::GpuMesh& gpu = cache_->MeshFor(item.mesh);
  if (gpu.indexCount == 0) return;  // not valid, or empty
  const auto detail = static_cast<size_t>(item.detail);
  // A negative detail means the base indices starting at 0. A level the mesh does not have draws
  // nothing.
  if (item.detail >= 0 && detail >= gpu.detailFirst.size()) return;
  const GLsizei first = item.detail < 0 ? 0 : gpu.detailFirst[detail];
  gl_.BindVertexArray(gpu.vao);
  auto draw = [this, first](GLsizei start, GLsizei count) {
    // The offset is in bytes from the start of the element buffer: first 300 and start 6 give 306
    // * 4 = 1224.
    gl_.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<size_t>(first + start) * sizeof(std::uint32_t)));
  };
  if (item.whole) {
    draw(0, static_cast<GLsizei>(item.TriangleCount() * 3));
    return;
  }
  // Range starts are counted in indices from the chosen detail's first index, not from the start
  // of the buffer.
  for (std::uint8_t i = 0; i < item.rangeCount; ++i)
    draw(static_cast<GLsizei>(item.ranges[i].first), static_cast<GLsizei>(item.ranges[i].count));
}

void GlRenderer::DrawBillboards(const RenderFrame& frame) {
  if (frame.billboards.Count() == 0) return;
  // The camera's right and up axes in world space are the first two rows of the view rotation.
  const glm::mat4& view = frame.camera.view;
  // glm indexes a matrix as [column][row], so a row is gathered across three columns. The axes
  // have unit length only while the view holds no scale.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  scratch_.clear();
  for (const Billboard& b : frame.billboards.Billboards()) {
    const float angle = glm::radians(b.rotation);
    const float c = std::cos(angle), s = std::sin(angle);
    // The half-size axes are rolled in the camera plane. At 90 degrees axisX points along up and
    // axisY along minus right, a counter-clockwise turn on screen.
    const glm::vec3 axisX = (right * c + up * s) * (b.size.x * 0.5f);
    const glm::vec3 axisY = (up * c - right * s) * (b.size.y * 0.5f);
    // Bottom-left, top-left, top-right, bottom-right: the same order as UI quads, which the shared
    // index pattern expects.
    const glm::vec3 corners[4] = {b.position - axisX - axisY, b.position - axisX + axisY, b.position + axisX + axisY,
                                  b.position + axisX - axisY};
    const glm::vec2 uvs[4] = {{b.uv.x, b.uv.y}, {b.uv.x, b.uv.YMax()}, {b.uv.XMax(), b.uv.YMax()}, {b.uv.XMax(), b.uv.y}};
    for (int i = 0; i < 4; ++i)
      scratch_.push_back({{corners[i].x, corners[i].y, corners[i].z}, {uvs[i].x, uvs[i].y},
                          {b.color.r, b.color.g, b.color.b, b.color.a}});
  }
  gl_.Enable(GL_DEPTH_TEST);
  // Particles stay hidden behind opaque meshes but write no depth, so they do not cut holes in
  // each other.
  gl_.DepthMask(GL_FALSE);
  gl_.Enable(GL_BLEND);
  quad_->Use();
  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  gl_.UniformMatrix4fv(quad_->Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  gl_.Uniform1i(quad_->Uniform("uTexture"), 0);
  // Uniforms keep their value in the program between passes, so a text mode left by the UI must be
  // reset.
  gl_.Uniform1i(quad_->Uniform("uTextMode"), 0);
  // One upload holds the quads of every batch; the batches then only select ranges of it.
  UploadQuads(scratch_);
  for (const BillboardBatch& batch : frame.billboards.Batches()) {
    // Additive adds the alpha-weighted colour to what is there, while Alpha also fades what is
    // there by one minus alpha.
    gl_.BlendFunc(GL_SRC_ALPHA, batch.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    gl_.BindTexture(GL_TEXTURE_2D, cache_->TextureFor(batch.texture));
    DrawQuads(batch.first, batch.count);
  }
  gl_.DepthMask(GL_TRUE);
}

void GlRenderer::DrawUi(const DrawList2D& ui) {
  if (ui.QuadCount() == 0) return;
  scratch_.clear();
  for (const UiVertex& v : ui.Vertices())
    scratch_.push_back({{v.position.x, v.position.y, 0}, {v.uv.x, v.uv.y}, {v.color.r, v.color.g, v.color.b, v.color.a}});
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Enable(GL_BLEND);
  gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  quad_->Use();
  // Maps pixels with the origin at the bottom left to clip space: in an 800x600 frame, (400, 300)
  // lands at the centre. The z of 0 lies inside ortho's default depth range.
  const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_));
  gl_.UniformMatrix4fv(quad_->Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
  gl_.Uniform1i(quad_->Uniform("uTexture"), 0);
  UploadQuads(scratch_);
  for (const UiBatch& batch : ui.Batches()) {
    if (batch.clip) {
      gl_.Enable(GL_SCISSOR_TEST);
      // The scissor rectangle also counts pixels from the bottom left, so the clip needs no
      // vertical flip.
      gl_.Scissor(static_cast<GLint>(std::floor(batch.clip->x)), static_cast<GLint>(std::floor(batch.clip->y)),
                  static_cast<GLsizei>(std::ceil(batch.clip->width)), static_cast<GLsizei>(std::ceil(batch.clip->height)));
    } else {
      gl_.Disable(GL_SCISSOR_TEST);
    }
    gl_.Uniform1i(quad_->Uniform("uTextMode"), batch.kind == QuadKind::Text ? 1 : 0);
    gl_.BindTexture(GL_TEXTURE_2D, cache_->TextureFor(batch.texture));
    DrawQuads(batch.firstQuad, batch.quadCount);
  }
  // A clip from the last batch would otherwise cut the meshes and billboards drawn next.
  gl_.Disable(GL_SCISSOR_TEST);
}

void GlRenderer::UploadQuads(const std::vector<QuadVertex>& vertices) {
  const size_t quads = vertices.size() / 4;
  // Bound first because the element buffer upload below goes to whichever buffer the bound vertex
  // array holds.
  gl_.BindVertexArray(quadVao_);
  if (quads > quadCapacity_) {
    // At least doubles, so slow growth seldom rebuilds the indices: from 100, a need for 101 gives
    // 200 and a need for 500 gives 500.
    quadCapacity_ = std::max<size_t>(quads, quadCapacity_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(quadCapacity_ * 6);
    // Two triangles per quad sharing a diagonal; quad 1 gives 4, 5, 6 and 4, 6, 7. The pattern
    // does not depend on the vertices, so it is reused until the capacity grows.
    for (std::uint32_t q = 0; q < quadCapacity_; ++q)
      indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
  }
  gl_.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  // Replaces the whole vertex buffer, so a pass must draw its quads before the next upload.
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);
}

void GlRenderer::DrawQuads(size_t firstQuad, size_t quadCount) {
  gl_.BindVertexArray(quadVao_);
  // Six 4-byte indices per quad: firstQuad 2 starts at byte 48.
  gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstQuad * 6 * sizeof(std::uint32_t)));
}

void GlRenderer::ResolveInto(GLuint multisampled) {
  GLint drawFramebuffer = 0;  // where the frames are drawn, bound again at the end
  gl_.GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
  // The storage is reallocated only when the frame size changes, so repeated reads at one size
  // reuse it.
  if (resolveWidth_ != width_ || resolveHeight_ != height_) {
    if (!resolveFramebuffer_) {
      gl_.GenFramebuffers(1, &resolveFramebuffer_);
      gl_.GenRenderbuffers(1, &resolveColor_);
    }
    gl_.BindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    gl_.FramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    resolveWidth_ = width_;
    resolveHeight_ = height_;
  }
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  // Source and destination rectangles are the same size, which GL requires when resolving a
  // multisampled buffer.
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
  // Left as the read framebuffer on purpose: ReadPixels reads from it and then restores the
  // caller's binding.
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
}

bool GlRenderer::ReadPixels(Image& out, std::string& error) {
  if (width_ <= 0 || height_ <= 0) {
    error = "no frame has been rendered yet";
    return false;
  }
  std::vector<std::uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
  GLint readFramebuffer = 0, sampleBuffers = 0;
  gl_.GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  gl_.GetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  // A window's multisampled pixels are resolved by the read itself; a framebuffer object's must be
  // resolved into a plain one first.
  const bool resolve = readFramebuffer != 0 && sampleBuffers > 0;
  if (resolve) ResolveInto(static_cast<GLuint>(readFramebuffer));
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL returns the bottom row first, and out keeps that order.
  gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (resolve) gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  if (const GLenum code = gl_.GetError(); code != GL_NO_ERROR) {
    error = "glReadPixels failed with error " + std::to_string(code);
    return false;
  }
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window has no use for alpha
  out = Image(width_, height_, std::move(pixels));
  return true;
}

// Draws into a temporary framebuffer, so the window's pixels are untouched. The frame still counts
// in the statistics, and its size stays the renderer's current size until the next Render.
bool GlRenderer::RenderToImage(const RenderFrame& frame, Image& out, std::string& error) {
  if (frame.width <= 0 || frame.height <= 0) {
    error = "the picture has no size";
    return false;
  }
  GLint previous = 0;
  gl_.GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0, buffers[2] = {0, 0};
  gl_.GenFramebuffers(1, &framebuffer);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  gl_.GenRenderbuffers(2, buffers);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, frame.width, frame.height);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, frame.width, frame.height);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
  // An incomplete framebuffer skips the drawing but not the clean-up below, so both outcomes
  // restore the binding and free the buffers.
  bool ok = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!ok) error = "no framebuffer of " + std::to_string(frame.width) + "x" + std::to_string(frame.height);
  if (ok) {
    Render(frame);
    ok = ReadPixels(out, error);
  }
  gl_.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  gl_.DeleteRenderbuffers(2, buffers);
  gl_.DeleteFramebuffers(1, &framebuffer);
  return ok;
}

}  // namespace engine
