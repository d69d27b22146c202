#include "engine/traffic/CarWalker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/traffic/TrafficNetwork.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kPlanAhead = 120.f;   // m of route kept chosen ahead
constexpr float kLostDistance = 7.f;  // m off its path before it looks for the nearest lane again
constexpr float kStoppedSpeed = 0.5f; // m/s
constexpr float kPressSeconds = 3.f;    // asking to go without moving before it backs off
constexpr float kReverseSeconds = 2.f;  // of backing off
constexpr float kReverseThrottle = 0.5f;
constexpr float kClearBehind = 4.f;     // m behind the rear bumper that must be free to back off
constexpr float kBackMargin = 0.5f;     // m it keeps its rear off the road's edge and its lane's start
constexpr float kCreepSpeed = 2.f;      // m/s below which it brakes hard for the last of a stop
constexpr float kMovingSpeed = 1.f;     // m/s above which what is ahead counts as moving off
constexpr float kClaimSeconds = 2.f;    // waiting at its line before it claims its turn
constexpr float kCrawlSpeed = 1.f;      // m/s of a skewed car steering back past one waiting for it
constexpr float kCrawlLook = 0.3f;      // m ahead its body must be clear of the one it crawls past
constexpr float kCrawlClearance = 0.15f; // m kept between the two bodies there
constexpr double kNotWaiting = std::numeric_limits<double>::infinity();

}  // namespace

void CarWalker::OnEnable() {
  LaneWalker::OnEnable();
  pieces_.clear();
  held_ = releaseLater_ = -1;
  routeNext_ = 0;
  stopped_ = 0;
  waitingAtLine_ = false;
  pressing_ = reverseLeft_ = 0;
  waitingSince_ = kNotWaiting;
}

void CarWalker::OnDisable() {
  ReleaseHeld();
  pieces_.clear();
  LaneWalker::OnDisable();
}

void CarWalker::Replan() {
  ReleaseHeld();
  pieces_.clear();
  routeNext_ = 0;
  stopped_ = 0;
  pressing_ = reverseLeft_ = 0;
  waitingSince_ = kNotWaiting;
}

bool CarWalker::ClearOf(const LaneWalker& other, const Vec3& centre, const Vec3& forward) const {
  // Two rectangles on the ground, this one grown by the clearance, are apart when one of
  // their four side directions separates them.
  struct Box {
    float x, z, fx, fz, halfLength, halfWidth;
  };
  const auto flat = [](const Vec3& v) {
    const float n = std::max(1e-4f, std::hypot(v.x, v.z));
    return std::pair{v.x / n, v.z / n};
  };
  const auto [ax, az] = flat(forward);
  const Vec3 q = other.transform().Position();
  const auto [bx, bz] = flat(other.transform().Forward());
  const Box boxes[2] = {{centre.x, centre.z, ax, az, halfLength + kCrawlClearance, halfWidth + kCrawlClearance},
                        {q.x, q.z, bx, bz, other.HalfLength(), other.HalfWidth()}};
  const float dx = q.x - centre.x, dz = q.z - centre.z;
  for (const Box& axisBox : boxes)
    for (int side = 0; side < 2; ++side) {
      const float ux = side ? -axisBox.fz : axisBox.fx, uz = side ? axisBox.fx : axisBox.fz;
      float reach = 0;
      for (const Box& b : boxes)
        reach += b.halfLength * std::fabs(b.fx * ux + b.fz * uz) + b.halfWidth * std::fabs(-b.fz * ux + b.fx * uz);
      if (std::fabs(dx * ux + dz * uz) > reach) return true;
    }
  return false;
}

bool CarWalker::RoomToBack(float speed) const {
  // Behind its own lane's start lies the junction it came out of; behind a path through a
  // junction, the stop line it crossed.
  float behind = along_ - halfLength;
  if (pieces_[0].connection) {
    const TrafficLane& from = graph_->lanes[static_cast<size_t>(graph_->connections[static_cast<size_t>(pieces_[0].id)].fromLane)];
    behind += from.path.Length() - from.stopAt;
  }
  const float travel = kBackMargin + std::fabs(speed) * 0.3f;
  if (behind < travel) return false;
  return graph_->OnRoad(transform().Position() - transform().Forward() * (halfLength + travel));
}

bool CarWalker::BackOff(float speed, float dt, float steering) {
  if (reverseLeft_ > 0) {
    reverseLeft_ = RoomToBack(speed) ? reverseLeft_ - dt : 0.f;
    if (reverseLeft_ > 0) {
      Output(-steering, 0, kReverseThrottle);
      return true;
    }
    Output(steering, 1, 0);
    return true;
  }
  // Asked to go at the last step, or giving way nose to nose, and still standing.
  pressing_ = (Throttle() > 0.2f || giveWay_) && std::fabs(speed) < kStoppedSpeed ? pressing_ + dt : 0.f;
  if (pressing_ < kPressSeconds) return false;
  pressing_ = 0;
  if (!RoomToBack(speed)) return false;
  RaycastHit hit;
  const Vec3 origin = transform().Position() - transform().Forward() * (halfLength - 0.6f) + transform().Up() * 0.3f;
  if (Physics::SphereCast(origin, halfWidth * 0.8f, -transform().Forward(), hit, kClearBehind + 0.6f,
                          Physics::kDefaultRaycastLayers, Physics::Triggers::Ignore) &&
      hit.rigidbody)
    return false;
  reverseLeft_ = kReverseSeconds;
  Output(-steering, 0, kReverseThrottle);
  return true;
}

void CarWalker::ReleaseHeld() {
  if (TrafficNetwork* net = Network()) {
    net->Release(held_);
    net->Release(releaseLater_);
  }
  held_ = releaseLater_ = -1;
}

int CarWalker::CurrentLane() const { return !pieces_.empty() && !pieces_[0].connection ? pieces_[0].id : -1; }

int CarWalker::CurrentConnection() const {
  if (pieces_.empty()) return -1;
  if (pieces_[0].connection) return pieces_[0].id;
  return pieces_.size() > 1 && pieces_[1].id == held_ ? held_ : -1;
}

const LanePath& CarWalker::PathOf(const Piece& piece) const {
  return piece.connection ? graph_->connections[static_cast<size_t>(piece.id)].path
                          : graph_->lanes[static_cast<size_t>(piece.id)].path;
}

float CarWalker::LimitOf(const Piece& piece) const {
  if (!piece.connection) return graph_->lanes[static_cast<size_t>(piece.id)].speedLimit * speedFactor;
  const TrafficConnection& c = graph_->connections[static_cast<size_t>(piece.id)];
  const float next = graph_->lanes[static_cast<size_t>(c.toLane)].speedLimit * speedFactor;
  return c.turn == TurnKind::Straight ? next : std::min(turnSpeed, next);
}

void CarWalker::Acquire() {
  ReleaseHeld();
  pieces_.clear();
  float along = 0;
  const int lane = graph_->NearestLane(transform().Position(), transform().Forward(), &along);
  if (lane < 0) return;
  pieces_.push_back({false, lane});
  along_ = along;
  const auto it = std::find(route.begin(), route.end(), lane);
  if (it != route.end()) routeNext_ = static_cast<size_t>(it - route.begin()) + 1;
}

int CarWalker::ChooseExit(const TrafficLane& lane) {
  if (lane.exits.empty()) return -1;
  if (routeNext_ < route.size()) {
    for (int exit : lane.exits)
      if (graph_->connections[static_cast<size_t>(exit)].toLane == route[routeNext_]) {
        ++routeNext_;
        return exit;
      }
    routeNext_ = route.size();  // the route cannot be followed from here
  }
  // Straight on twice as often as each turn.
  int total = 0;
  for (int exit : lane.exits) total += graph_->connections[static_cast<size_t>(exit)].turn == TurnKind::Straight ? 2 : 1;
  int pick = Network()->RandomRange(0, total);
  for (int exit : lane.exits) {
    pick -= graph_->connections[static_cast<size_t>(exit)].turn == TurnKind::Straight ? 2 : 1;
    if (pick < 0) return exit;
  }
  return lane.exits.back();
}

void CarWalker::Extend() {
  float ahead = PathOf(pieces_[0]).Length() - along_;
  for (size_t i = 1; i < pieces_.size(); ++i) ahead += PathOf(pieces_[i]).Length();
  while (ahead < kPlanAhead) {
    const Piece last = pieces_.back();
    Piece next;
    if (last.connection) {
      next = {false, graph_->connections[static_cast<size_t>(last.id)].toLane};
    } else {
      const int exit = ChooseExit(graph_->lanes[static_cast<size_t>(last.id)]);
      if (exit < 0) return;
      next = {true, exit};
    }
    pieces_.push_back(next);
    ahead += PathOf(next).Length();
  }
}

LanePath CarWalker::Ahead(float length) const {
  std::vector<Vec3> points;
  const LanePath& first = PathOf(pieces_[0]);
  points.push_back(first.PointAt(along_));
  float left = length;
  auto add = [&](const Vec3& q) {
    const float step = math::Distance(points.back(), q);
    if (step <= 1e-4f) return true;
    if (step >= left) {
      points.push_back(points.back() + (q - points.back()) * (left / step));
      left = 0;
      return false;
    }
    left -= step;
    points.push_back(q);
    return true;
  };
  bool more = true;
  for (size_t i = 0; i < first.points.size() && more; ++i)
    if (first.along[i] > along_) more = add(first.points[i]);
  for (size_t k = 1; k < pieces_.size() && more; ++k) {
    const LanePath& path = PathOf(pieces_[k]);
    for (size_t i = 0; i < path.points.size() && more; ++i) more = add(path.points[i]);
  }
  LanePath out;
  out.Set(std::move(points));
  return out;
}

float CarWalker::StopLineLimit(float speed, float standing) {
  waitingAtLine_ = false;
  stopWithin_ = kInfinity;
  if (pieces_.size() < 2 || pieces_[0].connection || !pieces_[1].connection) {
    waitingSince_ = kNotWaiting;
    return kInfinity;
  }
  TrafficNetwork* net = Network();
  const TrafficLane& lane = graph_->lanes[static_cast<size_t>(pieces_[0].id)];
  const int connection = pieces_[1].id;
  const TrafficConnection& c = graph_->connections[static_cast<size_t>(connection)];
  const float toLine = lane.stopAt - (along_ + halfLength) - 0.3f;
  const float comfortStop = speed * speed / (2 * comfortDeceleration);
  // Past the line it no longer stops for it.
  if (toLine < -0.5f && held_ != connection) {
    net->ForceReserve(connection);
    held_ = connection;
  }
  const LightColor light = net->LaneLight(lane.id);
  // A hold taken on green is given back when the light changes while it can still stop (as
  // a car creeping up to the line can: its brakes hold it within the last few decimetres),
  // or when something stands in its way short of the far side of the junction: one queued
  // behind another, or behind one stalled in the junction, holds no path that others wait for.
  const bool creeping = speed < kCreepSpeed && speed * speed / (2 * fullBrakeDeceleration) < toLine + 0.3f;
  const bool canStop = std::fabs(speed) < kStoppedSpeed || creeping || comfortStop * 0.7f < toLine;
  const bool blocked = standing < toLine + c.path.Length() + 2 * halfLength + minGap;
  if (held_ == connection) {
    if ((light == LightColor::Green && !blocked) || !canStop || toLine < 0) {
      waitingSince_ = kNotWaiting;
      return kInfinity;
    }
    net->Release(held_);
    held_ = -1;
  }
  if (toLine > comfortStop + 12.f) {
    waitingSince_ = kNotWaiting;
    return kInfinity;
  }
  const bool atLine = std::fabs(speed) < kStoppedSpeed && toLine < 1.f;
  if (!atLine) waitingSince_ = kNotWaiting;
  else if (waitingSince_ == kNotWaiting) waitingSince_ = net->Clock();
  // Waiting at the line with nothing standing before it, after a while (or through a red)
  // it claims its turn for when its light is green (cars streaming off across its way also
  // keep its exit full, so the claim does not wait for room there).
  const bool claims = !blocked && atLine && net->Clock() - waitingSince_ >= kClaimSeconds;
  bool go = false;
  if (light == LightColor::Green) {
    const bool room = net->LaneTail(c.toLane) > 2 * halfLength + minGap + 0.5f;
    go = room && !blocked && net->TryReserve(connection, claims ? waitingSince_ : kNotWaiting);
  } else if (light == LightColor::Amber && !canStop) {
    net->ForceReserve(connection);
    go = true;
  }
  if (go) {
    held_ = connection;
    waitingSince_ = kNotWaiting;
    return kInfinity;
  }
  if (claims) net->Claim(connection, waitingSince_);
  waitingAtLine_ = true;
  stopWithin_ = std::min(stopWithin_, std::max(0.f, toLine));
  return toLine <= 0 ? 0.f : std::sqrt(2 * comfortDeceleration * toLine);
}

void CarWalker::FixedUpdate() {
  TrafficNetwork* net = Network();
  if (!net || !net->Loaded()) {
    Output(0, 1, 0);
    return;
  }
  graph_ = &net->Graph();
  const float dt = Time::DeltaTime();
  const float speed = ForwardSpeed();
  stopped_ = std::fabs(speed) < kStoppedSpeed ? stopped_ + dt : 0.f;
  const Vec3 p = transform().Position();
  if (pieces_.empty()) Acquire();
  if (pieces_.empty()) {
    Output(0, 1, 0);
    return;
  }
  float d2 = 0;
  along_ = PathOf(pieces_[0]).Project(p, &d2);
  while (pieces_.size() > 1 && along_ >= PathOf(pieces_[0]).Length() - 0.01f) {
    const Piece left = pieces_.front();
    pieces_.pop_front();
    if (left.connection) {
      net->Release(releaseLater_);
      releaseLater_ = left.id;
      if (held_ == left.id) held_ = -1;
    }
    along_ = PathOf(pieces_[0]).Project(p, &d2);
  }
  if (d2 > kLostDistance * kLostDistance) {
    Acquire();
    if (pieces_.empty()) {
      Output(0, 1, 0);
      return;
    }
    along_ = PathOf(pieces_[0]).Project(p, &d2);
  }
  if (pieces_[0].connection && held_ != pieces_[0].id) {
    net->ForceReserve(pieces_[0].id);
    held_ = pieces_[0].id;
  }
  if (releaseLater_ >= 0 && !pieces_[0].connection && along_ - halfLength > 1.f) {
    net->Release(releaseLater_);
    releaseLater_ = -1;
  }
  Extend();
  if (!pieces_[0].connection) net->ReportOnLane(pieces_[0].id, along_ - halfLength);

  // Speed: the limit here, slowing in time for slower pieces ahead.
  float limit = LimitOf(pieces_[0]);
  float toStart = PathOf(pieces_[0]).Length() - along_ - halfLength;
  for (size_t i = 1; i < pieces_.size() && toStart < 80.f; ++i) {
    const float next = LimitOf(pieces_[i]);
    limit = std::min(limit, std::sqrt(next * next + 2 * comfortDeceleration * std::max(0.f, toStart)));
    toStart += PathOf(pieces_[i]).Length();
  }

  // What is on the way ahead.
  const float look = std::max(25.f, speed * speed / (2 * comfortDeceleration) + minGap + 15.f);
  const LanePath ahead = Ahead(look + halfLength);
  Obstacle obstacle = net->FindAhead(*this, ahead, halfWidth + 0.15f, look + halfLength);
  // And what lies straight before the bonnet, where the car is off its path (not those
  // waiting at their lines beside it: they wait for this car to pass). A car skewed off its
  // path, say into the oncoming lane out of a turn, that meets one there waiting for it
  // finishes its turn at a crawl: it steers back to its own lane, out of the other's way.
  LanePath bonnet;
  bonnet.Set({p, p + transform().Forward() * (halfLength + minGap + 2.f + std::max(0.f, speed))});
  bool crawl = false;
  if (const Obstacle near = net->FindAhead(*this, bonnet, halfWidth + 0.1f, bonnet.Length(), true); near.distance < obstacle.distance) {
    crawl = near.walker->IsCar() && near.walker->BlockedBy() == WalkerId() &&
            ClearOf(*near.walker, p + transform().Forward() * kCrawlLook, transform().Forward());
    if (!crawl) obstacle = near;
  }
  // Bodies that are no walkers (the player's car, a wreck): a sphere swept ahead.
  RaycastHit hit;
  const Vec3 origin = p + transform().Forward() * (halfLength - 0.6f) + transform().Up() * 0.3f;
  const bool body = Physics::SphereCast(origin, halfWidth * 0.8f, transform().Forward(), hit, look,
                                        Physics::kDefaultRaycastLayers, Physics::Triggers::Ignore) &&
                    hit.rigidbody && !hit.rigidbody->isKinematic && !hit.rigidbody->gameObject().GetComponent<CarWalker>();
  // A person out on its way counts as standing: at a walking pace they are still there when
  // the car comes, and a car that turned in after them would wait across others' paths.
  float standing = kInfinity;
  if (obstacle.walker && (!obstacle.walker->IsCar() || std::fabs(obstacle.walker->Speed()) < kMovingSpeed))
    standing = obstacle.distance - halfLength;
  if (body && math::Magnitude(hit.rigidbody->Velocity()) < kMovingSpeed) standing = std::min(standing, hit.distance - 0.6f);
  limit = std::min(limit, StopLineLimit(speed, standing));
  if (crawl) limit = std::min(limit, kCrawlSpeed);
  // Where its rear is on the paths it holds, for those waiting to cross them.
  if (held_ >= 0)
    net->ReportOnConnection(held_, pieces_[0].connection && pieces_[0].id == held_ ? along_ - halfLength : -kInfinity);
  if (releaseLater_ >= 0)
    net->ReportOnConnection(releaseLater_, PathOf({true, releaseLater_}).Length() + along_ - halfLength);

  blockedBy_ = 0;
  giveWay_ = false;
  if (obstacle.walker) {
    // Two that wait for each other: the one that joined first goes, unless they stand nose
    // to nose, where going would only shove the other; then the later one backs off.
    const bool mutual = obstacle.walker->BlockedBy() == WalkerId();
    const bool first = WalkerId() < obstacle.walker->WalkerId();
    const bool noseToNose = obstacle.distance < halfLength + 0.6f;
    const bool waitsForMe = mutual && first && !noseToNose;
    giveWay_ = mutual && !first && noseToNose;
    const float room = obstacle.distance - halfLength - minGap;
    const float follow = room <= 0 ? 0.f : std::min(std::sqrt(2 * comfortDeceleration * room), room / headway);
    if (!waitsForMe && follow < limit) {
      limit = follow;
      blockedBy_ = obstacle.walker->WalkerId();
      stopWithin_ = std::min(stopWithin_, std::max(0.f, room));
    }
  }

  if (body) {
    const float room = hit.distance - 0.6f - minGap;
    const float follow = room <= 0 ? 0.f : std::min(std::sqrt(2 * comfortDeceleration * room), room / headway);
    if (follow < limit) {
      limit = follow;
      stopWithin_ = std::min(stopWithin_, std::max(0.f, room));
    }
  }

  // Steering: towards a point ahead on the path, seen from the rear axle.
  const float lookahead = math::Clamp(4.f + 0.6f * std::fabs(speed), 6.f, 16.f);
  const Vec3 forward = transform().Forward(), right = transform().Right();
  const Vec3 rear = p - forward * (wheelBase * 0.5f);
  const Vec3 toTarget = ahead.PointAt(lookahead) - rear;
  const float x = math::Dot(toTarget, right), z = math::Dot(toTarget, forward);
  const float distance = std::max(1.f, std::hypot(x, z));
  const float alpha = std::atan2(x, z);
  const float wheel = std::atan2(2 * wheelBase * std::sin(alpha), distance) * 180.f / math::kPi;
  float steering = maxSteerAngle > 0 ? wheel / maxSteerAngle : 0.f;
  // Crawling back to its lane it turns as tight as it can, to be out of the other's way soonest.
  if (crawl && std::fabs(steering) > 0.05f) steering = std::copysign(1.f, steering);

  if (BackOff(speed, dt, steering)) return;
  // Pedals: hold the speed allowed.
  const float error = limit - speed;
  // Standing, or in the last half metre of a stop, the brakes hold it; easing in on
  // the pedals there leaves it rolling onto the line.
  if ((limit < 0.3f && speed < 1.f) || (stopWithin_ < 0.5f && speed < kCreepSpeed)) {
    Output(steering, 1, 0);
    return;
  }
  float accel = 2.f * error;
  // Where it must stop, it brakes as hard as stopping there takes, not only as far as it lags.
  if (speed > 0.5f && stopWithin_ < kInfinity) {
    const float needed = speed * speed / (2 * std::max(stopWithin_, 0.2f));
    if (needed > 0.5f * comfortDeceleration) accel = std::min(accel, -1.15f * needed);
  }
  accel = math::Clamp(accel, -fullBrakeDeceleration, maxAcceleration);
  if (accel >= 0) {
    Output(steering, 0, accel / fullThrottleAcceleration + 0.04f);
  } else if (accel > -0.3f) {
    Output(steering, 0, 0);
  } else {
    Output(steering, -accel / fullBrakeDeceleration, 0);
  }
}

}  // namespace engine
