#include "platform/physics/dynamics.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include <deque>
#include <unordered_map>

#include "platform/physics/bullet_math.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/solid.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr float kStep = Time::kPhysicsStep;
/// Slower impacts do not bounce, so that a ball comes to rest.
constexpr float kLeastBounceSpeed = 0.6f;
constexpr int kSolverIterations = 20;
constexpr float kRestingDepth = 1e-4f;
constexpr int kPooledContacts = 256;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

void Describe(btCollisionObject& target, Solid& solid) {
  target.setCollisionShape(&solid.Shape());
  target.setWorldTransform(ToBullet(solid.Position(), solid.Rotation()));
}

void SetSurface(btCollisionObject& target, const Collider& collider) {
  // Bullet multiplies the frictions of a pair.
  target.setFriction(std::sqrt(std::max(0.0f, collider.friction)));
  target.setRestitution(collider.bounciness);
}

struct DeepestPoint final : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -point.getDistance();
    if (depth < -m_closestDistanceThreshold || (touch && touch->depth >= depth)) return 0;
    const float side = a->getCollisionObject() == first ? 1 : -1;
    touch = {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * side,
             depth};
    return 0;
  }

  const btCollisionObject* first = nullptr;
  std::optional<Touch3D> touch;
};

}  // namespace

struct Dynamics::Engine {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btGjkEpaPenetrationDepthSolver depthSolver;
  btConvexConvexAlgorithm::CreateFunc singlePoint{&depthSolver};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A simulated body as the solver sees it for one step.
class Dynamics::Mover final {
 public:
  /// `parts` are its solid colliders.
  Mover(Rigidbody& body, const std::vector<Collider*>& parts, Vec3 gravity) : body(body) {
    Assemble(parts);
    Accelerate(gravity);
  }

  btRigidBody& Rigid() { return rigid; }
  bool MayTouch(const Solid& solid) const {
    return reach && solid.IsNear(*reach, 0.05f * glm::length(reach->Size()));
  }

  /// Where the engine ends the step of a body that meets nothing.
  btTransform Carried() const {
    btTransform end;
    btTransformUtil::integrateTransform(start, rigid.getLinearVelocity(),
                                        rigid.getAngularVelocity(), kStep, end);
    return end;
  }
  /// Whether it has solid colliders, which alone meet others.
  bool IsSolid() const { return reach.has_value(); }
  /// Moves it on as the engine moves a body that meets nothing. When the engine's solver has
  /// contacts to solve, it also corrects the spin of every body that it holds for the turning of
  /// its axes.
  void CarryOn(bool solved) {
    if (solved && (rigid.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)) {
      rigid.setAngularVelocity(rigid.getAngularVelocity() +
                               rigid.computeGyroscopicImpulseImplicit_Body(kStep));
    }
    rigid.setWorldTransform(Carried());
  }

  void WriteBack() {
    body.velocity = FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = FromBullet(rigid.getAngularVelocity());
    const btTransform& end = rigid.getWorldTransform();
    Object& object = *body.object;
    Vec3 shift = FromBullet(end.getOrigin() - start.getOrigin());
    if (body.angularVelocity != Vec3(0)) {
      const Quat turn = FromBullet(end.getRotation() * start.getRotation().inverse());
      const Vec3 arm = object.Position() - FromBullet(start.getOrigin());
      shift += turn * arm - arm;
      object.SetRotation(glm::normalize(turn * object.Rotation()));
    }
    shift *= Vec3(glm::not_(body.freezePosition));
    if (shift != Vec3(0)) object.Translate(shift, Space::World);
  }

 private:
  void Assemble(const std::vector<Collider*>& parts) {
    for (const Collider* part : parts) {
      if (!reach) reach = part->WorldBounds();
      reach->Include(part->WorldBounds());
    }
    if (parts.empty()) {
      rigid.setCollisionShape(&standIn);
      rigid.setWorldTransform(ToBullet(body.object->Position(), body.object->Rotation()));
      rigid.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else if (parts.size() == 1) {
      Describe(rigid, parts[0]->Placed());
    } else {
      const btTransform frame = ToBullet(reach->Center(), body.object->Rotation());
      for (const Collider* part : parts) {
        Solid& solid = part->Placed();
        compound.addChildShape(frame.inverseTimes(ToBullet(solid.Position(), solid.Rotation())),
                               &solid.Shape());
      }
      rigid.setCollisionShape(&compound);
      rigid.setWorldTransform(frame);
    }
    if (!parts.empty()) SetSurface(rigid, *parts[0]);

    start = rigid.getWorldTransform();
    btVector3 inertia;
    rigid.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
    rigid.setMassProps(body.mass, inertia);
    rigid.setCenterOfMassTransform(start);
  }

  void Accelerate(Vec3 gravity) {
    const Vec3 moves(glm::not_(body.freezePosition));
    const Vec3 turns(glm::not_(body.freezeRotation));
    rigid.setLinearFactor(ToBullet(moves));
    rigid.setAngularFactor(ToBullet(turns));

    const Vec3 pull = body.constantForce / body.mass + (body.useGravity ? gravity : Vec3(0));
    const Vec3 velocity =
        body.velocity + std::exchange(body.pendingVelocity, Vec3(0)) + pull * kStep;
    rigid.setLinearVelocity(ToBullet(velocity * moves * Clamp01(1 - body.drag * kStep)));

    rigid.setAngularVelocity(ToBullet(body.angularVelocity * turns));
    rigid.applyTorqueImpulse(ToBullet(std::exchange(body.pendingAngularImpulse, Vec3(0))));
    const Vec3 spin =
        FromBullet(rigid.getAngularVelocity()) * Clamp01(1 - body.angularDrag * kStep);
    rigid.setAngularVelocity(ToBullet(MoveTowards(Vec3(0), spin, body.maxAngularSpeed)));
  }

  Rigidbody& body;
  /// Gives a body with no solid collider something to spin with.
  btSphereShape standIn{0.5f};
  btCompoundShape compound{false};
  btRigidBody rigid{1, nullptr, nullptr};
  btTransform start;
  std::optional<Bounds> reach;
};

Dynamics::Dynamics() : engine(std::make_unique<Engine>()) {
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a,
                                             const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
  };
  // Contacts are found afresh in each step, so one pass must find enough of them to stand on.
  engine->configuration.setConvexConvexMultipointIterations();
  // A ball stands on one; the others would set it rolling.
  for (const int other :
       {BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
    engine->dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, other,
                                                   &engine->singlePoint);
    engine->dispatcher.registerCollisionCreateFunc(other, SPHERE_SHAPE_PROXYTYPE,
                                                   &engine->singlePoint);
  }
  engine->world.setGravity({0, 0, 0});
  btContactSolverInfo& solver = engine->world.getSolverInfo();
  solver.m_numIterations = kSolverIterations;
  solver.m_restitutionVelocityThreshold = kLeastBounceSpeed;
  // Pushing overlapping bodies apart must not throw them.
  solver.m_splitImpulsePenetrationThreshold = 0;
  // Contacts are found afresh in each step, and two flat faces found exactly touching may be taken
  // for an edge that meets an edge, tipping a resting box over it; a body left this deep in what
  // carries it keeps its faces' contact.
  solver.m_linearSlop = kRestingDepth;
}

Dynamics::~Dynamics() = default;

std::optional<Touch3D> Dynamics::Test(Solid& a, Solid& b, bool resting) {
  const float gap = resting ? gContactBreakingThreshold * glm::length(a.WorldBounds().Size()) : 0;
  if (a.IsEmpty() || !b.IsNear(a.WorldBounds(), gap)) return std::nullopt;
  if (!a.IsConvex() && !b.IsConvex()) return std::nullopt;

  btCollisionObject first;
  btCollisionObject second;
  Describe(first, a);
  Describe(second, b);
  DeepestPoint result;
  result.first = &first;
  if (resting) {
    result.m_closestDistanceThreshold =
        std::min(a.Shape().getContactBreakingThreshold(gContactBreakingThreshold),
                 b.Shape().getContactBreakingThreshold(gContactBreakingThreshold));
  }
  engine->world.contactPairTest(&first, &second, result);
  return result.touch;
}

void Dynamics::Step(std::span<Rigidbody* const> bodies, std::span<Collider* const> solids,
                    Vec3 gravity) {
  std::unordered_map<const Rigidbody*, std::vector<Collider*>> parts;
  for (Collider* collider : solids) {
    if (const Ref<Rigidbody> body = collider->Body()) parts[body.Get()].push_back(collider);
  }
  std::deque<Mover> movers;
  for (Rigidbody* body : bodies)
    movers.emplace_back(*body, parts[body], gravity);

  std::deque<btCollisionObject> obstacles;
  for (const Collider* collider : solids) {
    const Ref<Rigidbody> body = collider->Body();
    if (body && body->IsSimulated()) continue;
    Solid& solid = collider->Placed();
    if (std::ranges::none_of(movers, [&](const Mover& mover) { return mover.MayTouch(solid); }))
      continue;
    Describe(obstacles.emplace_back(), solid);
    SetSurface(obstacles.back(), *collider);
  }

  // A body with nothing solid meets nothing: the engine only carries it on by its speeds, and that
  // is done here without it, which costs far less.
  btDiscreteDynamicsWorld& world = engine->world;
  for (Mover& mover : movers) {
    if (mover.IsSolid()) world.addRigidBody(&mover.Rigid());
  }
  for (btCollisionObject& obstacle : obstacles)
    world.addCollisionObject(&obstacle);
  world.stepSimulation(kStep, 0);
  const bool solved = engine->dispatcher.getNumManifolds() > 0;
  for (btCollisionObject& obstacle : obstacles)
    world.removeCollisionObject(&obstacle);
  for (Mover& mover : movers) {
    if (mover.IsSolid()) {
      world.removeRigidBody(&mover.Rigid());
    } else {
      mover.CarryOn(solved);
    }
    mover.WriteBack();
  }
}

}  // namespace brinko
