/*
 * Emits, moves and draws the particles of one effect. Tick runs Step, which works out how many
 * particles are due, has Emit add them, then ages and moves all of them. LateTick runs Build,
 * which turns the living particles into screen quads in the system's draw list. Two flags carry
 * the state: m_playing lasts until the final particle is gone, while m_stopped ends emission and
 * lets the remaining particles live out.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/sprite_field.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

/// A cycle shorter than this counts as this long, so that a looping system cannot spin.
constexpr float kShortestCycle = 0.01F;
/// The step of `Simulate`, in seconds.
constexpr float kWarmStep = 1.0F / 60;

/// A white dot that fades from its middle to its rim, for systems without a picture.
std::shared_ptr<const Texture> SoftDot() {
    // Made on first use and then shared by all the systems that need it.
    static const std::shared_ptr<const Texture> dot = [] {
        constexpr int kSide = 32;
        std::vector<std::uint8_t> coverage(kSide * kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Pixel centres map to -1..1 across the square. Pixel (15, 15) lies 0.044 from the
                // middle and gets 232 after squaring the fade; the corners lie beyond 1 and are
                // clamped to 0.
                const Vec2 offset = (Vec2(x, y) + 0.5F) / (kSide * 0.5F) - 1.0F;
                const float fade = std::clamp(1 - glm::length(offset), 0.0F, 1.0F);
                coverage[y * kSide + x] = static_cast<std::uint8_t>(255 * fade * fade);
            }
        }
        return std::make_shared<Texture>(IVec2{kSide}, PixelFormat::Alpha8, std::move(coverage));
    }();
    return dot;
}

}  // namespace

void ParticleBurst::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Add("count", count);
}

ParticleSystem::ParticleSystem() : m_list(std::make_unique<CanvasDrawList>()) {}

// Defined here because deleting m_list needs the full type of CanvasDrawList.
ParticleSystem::~ParticleSystem() = default;

// Does nothing more while emission is running. When only old particles are left, they and the
// generator are kept and just the clock restarts.
void ParticleSystem::Play() {
    // An explicit Play or Stop before the first Tick replaces the automatic start.
    m_waking = false;
    if (IsEmitting()) return;
    if (!IsAlive()) {
        // Copies of one effect, and one effect played again, differ; a run repeats exactly.
        const std::uint64_t identity = static_cast<std::uint32_t>(InstanceId());
        m_random = RandomGenerator(std::uint64_t{seed} << 32 ^ identity << 12 ^ m_plays++);
        m_particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    }
    m_playing = true;
    m_stopped = false;
    m_time = 0;
    m_owed = 0;
    m_cycle = 0;
}

void ParticleSystem::Stop(bool clear) {
    m_waking = false;
    // Set before Clear, which ends the run only for a stopped system. Without `clear`, Step ends
    // it once the last particle has died.
    m_stopped = true;
    if (clear) Clear();
    if (m_particles.empty()) m_playing = false;
}

void ParticleSystem::Clear() {
    m_particles.clear();
    if (m_stopped) m_playing = false;
}

// Runs whole steps and then the remainder, so 0.04 seconds becomes 1/60, 1/60 and about 0.0067.
// Small steps keep the motion close to that of normal frames.
void ParticleSystem::Simulate(float seconds) {
    for (; seconds > 0; seconds -= kWarmStep) Step(std::min(seconds, kWarmStep));
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return simulationSpace == SimulationSpace::World ? particle.position
                                                     : GetNode().LocalToWorld(particle.position);
}

void ParticleSystem::Enabled() {
    m_list->SetVisible(true);
    // A template sets its fields after adding it, so the choice is read at the first frame.
    m_waking = true;
}

void ParticleSystem::Disabled() {
    // A switched-off effect starts afresh when it is switched on, as a pooled one must.
    m_list->SetVisible(false);
    // Also drops a start that is still waiting for its first Tick.
    Stop(true);
}

void ParticleSystem::Tick() {
    if (m_waking && playOnAwake) Play();
    m_waking = false;
    Step(Time::DeltaTime());
}

// Advances emission first and particles second, so particles emitted in this step are already aged
// and moved by the whole of it.
void ParticleSystem::Step(float seconds) {
    if (IsEmitting()) {
        const float cycle = std::max(duration, kShortestCycle);
        // Times here count from the end of the start delay; a step that straddles it emits only
        // for the part after it.
        const float from = std::max(m_time - startDelay, 0.0F);
        m_time += seconds;
        const float to = m_time - startDelay;
        // One pass for each cycle that the step touches. With a cycle of 1, a step from 0.9 to 1.1
        // covers 0.9 to 1.0 of the first cycle, then 0 to 0.1 of the next.
        while (to > 0) {
            const float cycleStart = static_cast<float>(m_cycle) * cycle;
            const float begin = std::max(from, cycleStart) - cycleStart;
            const float end = std::min(to, cycleStart + cycle) - cycleStart;
            // Fractions carry over between steps: a rate of 10 over 0.25 seconds owes 2.5, so 2
            // are emitted now and 0.5 waits.
            m_owed += emissionEnabled ? rateOverTime * std::max(end - begin, 0.0F) : 0.0F;
            // A little slack, so that a rate that divides the cycle evenly gives its full count.
            const int owed = static_cast<int>(m_owed + 1e-3F);
            m_owed -= static_cast<float>(owed);
            Emit(owed);
            for (const ParticleBurst& burst : bursts) {
                // The interval is half-open, so a burst on the border of two steps fires once, in
                // the later one.
                if (emissionEnabled && burst.time >= begin && burst.time < end) {
                    Emit(static_cast<int>(std::lround(burst.count.Pick(m_random))));
                }
            }
            if (to < cycleStart + cycle) break;
            if (!looping) {
                // Ends emission only; the living particles go on below, and the last line of this
                // method ends the run.
                m_stopped = true;
                break;
            }
            ++m_cycle;
        }
    }

    // Both are in the node's units, so that an effect falls the same way at any scale of form.
    const bool inWorld = simulationSpace == SimulationSpace::World;
    // The 3x3 part leaves out the node's position, which must not shift a direction, but keeps its
    // rotation and scale.
    const glm::mat3 axes(GetNode().WorldMatrix());
    const Vec3 fall = inWorld ? axes * gravity : gravity;
    const Vec3 drift = inWorld ? axes * velocityOverLifetime : velocityOverLifetime;
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& particle = m_particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // Order among particles does not matter: the last one takes the place.
            particle = m_particles.back();
            m_particles.pop_back();
            // The index stays, because the particle moved into this place has not been advanced
            // yet.
            continue;
        }
        const float speed = speedOverLifetime.At(particle.age / particle.lifetime);
        particle.velocity += fall * seconds;
        // The speed curve scales the particle's own velocity for this step only, without being
        // stored in it; the drift is not scaled.
        particle.position += (particle.velocity * speed + drift) * seconds;
        particle.rotation += particle.rotationSpeed * seconds;
        ++i;
    }
    if (m_stopped && m_particles.empty()) m_playing = false;
}

// Adds up to `count` particles and stops at maxParticles. Those that do not fit are lost, since
// Step has already taken them off what it owes. The order of the random picks is part of what a
// seed gives, so reordering them changes existing effects.
void ParticleSystem::Emit(int count) {
    const bool inWorld = simulationSpace == SimulationSpace::World;
    const Mat4& placement = GetNode().WorldMatrix();
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        Vec3 position{0};
        Vec3 direction = kUp;
        switch (shape) {
            case EmitShape::Point:
                break;
            case EmitShape::Sphere: {
                // An even height and an even turn spread directions evenly over the sphere.
                const float z = m_random.Range(-1.0F, 1.0F);
                const float turn = m_random.Range(0.0F, 2 * kPi);
                const float ring = std::sqrt(std::max(1 - z * z, 0.0F));
                direction = {ring * std::cos(turn), ring * std::sin(turn), z};
                // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
                // within which lies an eighth of the volume.
                position = direction * radius * std::cbrt(m_random.Range(0.0F, 1.0F));
                break;
            }
            case EmitShape::Cone: {
                // Even over the cap of the cone's directions.
                const float cosine = m_random.Range(std::cos(glm::radians(angle)), 1.0F);
                const float sine = std::sqrt(std::max(1 - cosine * cosine, 0.0F));
                const float turn = m_random.Range(0.0F, 2 * kPi);
                direction = {sine * std::cos(turn), cosine, sine * std::sin(turn)};
                break;
            }
            case EmitShape::Box:
                // Centred on the node; the direction stays up, as it does for a point.
                position = boxSize * Vec3(m_random.Range(-0.5F, 0.5F), m_random.Range(-0.5F, 0.5F),
                                          m_random.Range(-0.5F, 0.5F));
                break;
            case EmitShape::CircleEdge: {
                const float turn = m_random.Range(0.0F, 2 * kPi);
                direction = {std::cos(turn), std::sin(turn), 0};
                position = direction * radius;
                break;
            }
        }
        Particle particle;
        const Vec3 velocity = direction * startSpeed.Pick(m_random);
        // The 1 applies the node's position to a point, and the 0 below keeps it out of a
        // velocity. World particles then no longer follow the node.
        particle.position = inWorld ? Vec3(placement * Vec4(position, 1)) : position;
        particle.velocity = inWorld ? Vec3(placement * Vec4(velocity, 0)) : velocity;
        // Kept above zero because the age is divided by it.
        particle.lifetime = std::max(startLifetime.Pick(m_random), 0.001F);
        particle.size = startSize.Pick(m_random);
        particle.rotation = startRotation.Pick(m_random);
        particle.rotationSpeed = rotationSpeed.Pick(m_random);
        particle.color = startColor.Pick(m_random);
        m_particles.push_back(particle);
    }
}

// The system's own camera comes first, then that of the nearest canvas; null makes Build use world
// x and y directly.
Camera* ParticleSystem::ViewCamera() const {
    if (Camera* chosen = camera.Get()) return chosen;
    if (const Ref<Canvas> canvas = GetNode().GetComponentInParents<Canvas>()) {
        return canvas->ViewCamera();
    }
    return nullptr;
}

int ParticleSystem::DrawnOrder() const {
    if (!orderFromCanvas) return sortingOrder;
    const Ref<Canvas> canvas = GetNode().GetComponentInParents<Canvas>();
    // The system's order is an offset here: on a canvas of order 10, a sortingOrder of 1 draws at
    // 11.
    return canvas ? canvas->ListOwner().SortingOrder() + sortingOrder : sortingOrder;
}

void ParticleSystem::LateTick() {
    // m_built remembers that the list held particles, so one more Build runs after the last one
    // dies and empties it.
    if (m_particles.empty() && !m_built) return;
    Build();
}

void ParticleSystem::Build() {
    m_list->Clear();
    m_built = !m_particles.empty();
    Camera* view = ViewCamera();
    m_list->SetCamera(view);
    m_list->SetSortingOrder(DrawnOrder());
    // Shown only if the camera's mask has the node's layer; without a camera there is no mask to
    // test.
    m_list->SetVisible(!view || (MaskOf(GetNode().Layer()) & view->cullingMask));
    if (!m_built) return;

    // Left, bottom, right and top of the picture: v is 1 at the bottom corners, so the first row
    // ends up at the top.
    Vec4 uv{0, 1, 1, 0};
    // Width over height of the picture; a particle's size is its height.
    float aspect = 1;
    std::shared_ptr<const Texture> picture = texture;
    // A sprite wins over a texture, and the soft dot serves when neither is set.
    if (sprite) {
        picture = sprite->page;
        uv = sprite->uv;
        aspect = sprite->rect.height > 0 ? static_cast<float>(sprite->rect.width) /
                                               static_cast<float>(sprite->rect.height)
                                         : 1;
    } else if (!picture) {
        picture = SoftDot();
    } else if (picture->Size().y > 0) {
        aspect = static_cast<float>(picture->Size().x) / static_cast<float>(picture->Size().y);
    }
    m_list->SetTexture(std::move(picture));
    m_list->SetEffect(blend == ParticleBlend::Additive ? Effect2D::Additive : Effect2D::Normal);

    const Node& node = GetNode();
    // Only the x scale is used, so an unevenly scaled node does not stretch its particles.
    const float scale = node.WorldScale().x;
    // Inside a form it fades with the form's groups, as its graphics do.
    const float fade = CanvasGroup::At(node).alpha;
    // The camera's right lies parallel to its view plane, so a step along it measures a particle's
    // full width.
    const Vec3 across = view ? view->GetNode().Rotation() * kRight : kRight;
    const auto toScreen = [view](Vec3 world) {
        return view ? Vec2(view->WorldToScreenPoint(world)) : Vec2(world);
    };
    for (const Particle& particle : m_particles) {
        const float life = particle.age / particle.lifetime;
        const Vec3 world = WorldPosition(particle);
        const float size = particle.size * sizeOverLifetime.At(life) * scale;
        const Vec2 middle = toScreen(world);
        // Projecting a second point half a size away gives the size on the screen, including any
        // shrinking with distance.
        const float half = glm::length(toScreen(world + across * (size * 0.5F)) - middle);
        if (half <= 0) continue;
        Color color = particle.color * colorOverLifetime.At(life);
        color.a *= fade;
        const std::uint32_t packed = PackColor(color);
        const float turn = glm::radians(particle.rotation);
        const Vec2 along(std::cos(turn), std::sin(turn));
        // The width follows the picture: a 64 by 32 sprite has aspect 2, so a half height of 10
        // gets a half width of 20.
        const Vec2 x = along * (half * aspect);
        // The first axis turned by 90 degrees, which keeps the quad's corners square at any
        // rotation.
        const Vec2 y = Vec2(-along.y, along.x) * half;
        m_list->AddQuad(
            {middle - x - y, {uv.x, uv.y}, packed}, {middle + x - y, {uv.z, uv.y}, packed},
            {middle + x + y, {uv.z, uv.w}, packed}, {middle - x + y, {uv.x, uv.w}, packed});
    }
}

// Lists the settings only; running state such as the particles, the clock and the play count is
// left out.
void ParticleSystem::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("looping", looping);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("startDelay", startDelay);
    fields.Add("startLifetime", startLifetime);
    fields.Add("startSpeed", startSpeed);
    fields.Add("startSize", startSize);
    fields.Add("startRotation", startRotation);
    fields.Add("startColor", startColor);
    fields.Add("sizeOverLifetime", sizeOverLifetime);
    fields.Add("colorOverLifetime", colorOverLifetime);
    fields.Add("speedOverLifetime", speedOverLifetime);
    fields.Add("velocityOverLifetime", velocityOverLifetime);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("gravity", gravity);
    fields.Add("emissionEnabled", emissionEnabled);
    fields.Add("rateOverTime", rateOverTime);
    fields.Add("bursts", bursts);
    fields.AddEnum("shape", shape, {"Point", "Sphere", "Cone", "Box", "CircleEdge"});
    fields.Add("radius", radius);
    fields.Add("angle", angle);
    fields.Add("boxSize", boxSize);
    fields.AddEnum("simulationSpace", simulationSpace, {"Local", "World"});
    fields.Add("maxParticles", maxParticles);
    fields.Add("texture", texture);
    fields.Add("sprite", sprite);
    fields.AddEnum("blend", blend, {"Alpha", "Additive"});
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("orderFromCanvas", orderFromCanvas);
    fields.Add("camera", camera);
    fields.Add("seed", seed);
}

}  // namespace plume
