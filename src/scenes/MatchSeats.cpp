// The seats of the match scene.
#include "scenes/MatchSeats.h"

#include <fmt/format.h>

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "match/DiceAnimationTrigger.h"
#include "match/OfflineGameController.h"
#include "matchscreen/GameGuiControllerOffline.h"
#include "matchscreen/MarkerPulse.h"
#include "scenes/MatchLayout.h"
#include "scenes/MatchMarks.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace match;

// Alpha 120 of 255 is a little under half, so the seat stays readable through the overlay.
constexpr engine::Color kOverlay{20, 24, 48, 120};
constexpr engine::Color kNameOutline = engine::Color::Rgb(0x1d2a4d);
constexpr float kRollSeconds = 0.45f;

// The die faces the middle of the screen, the picture the edge.
float TowardsEdge(int seat) { return SeatOnLeft(seat) ? -1.0f : 1.0f; }

// One wobble of the rolling die. Both tracks end on the value they start from, rotation -18 and
// scale 1, so one roll can follow another without a visible jump. Change the first and last keys
// together.
engine::AnimatorState RollState() {
  engine::AnimatorState roll(kRollSeconds, true);
  roll.Rotation("", {{0, -18}, {0.11f, 16}, {0.22f, -12}, {0.33f, 14}, {kRollSeconds, -18}});
  roll.Scale("",
             {{0, {1, 1}}, {0.22f, {1.12f, 1.12f}, engine::Ease::OutQuad}, {kRollSeconds, {1, 1}}});
  return roll;
}

// Builds the die of one seat and hands its parts to the controller. The x offset has the opposite
// sign to the avatar's: for a seat on the left TowardsEdge gives -1, so the die sits at +110, on
// the side facing the middle.
void AddDie(engine::GameObject& seatGroup, int seat, OfflineGameController& controller) {
  // Seats count from 1, the controller's arrays from 0.
  const int index = seat - 1;
  engine::GameObject& die = seatGroup.AddChild("Dice");
  die.rect().Place({0.5f, 0.5f}, {-TowardsEdge(seat) * 110, 10}, {kDieSide, kDieSide});

  // At 1.45 times the side of the die, the marker sticks out around the face instead of being
  // covered by it.
  engine::Image& marker =
      AddPicture(die, "TurnMarker", "match/turn", {0, 0}, {kDieSide * 1.45f, kDieSide * 1.45f});
  marker.gameObject().AddComponent<MarkerPulse>().amplitude = 0.06f;
  marker.gameObject().SetActive(false);

  engine::Image& face = AddPicture(die, "Face", "dice/1/0", {0, 0}, {kDieSide, kDieSide});
  face.raycastTarget = true;

  // The roll has the place and size of the resting face, so swapping one for the other does not
  // move the die. It starts hidden.
  engine::Image& roll = AddPicture(die, "Roll", "dice/1/1", {0, 0}, {kDieSide, kDieSide});
  auto& animator = roll.gameObject().AddComponent<engine::Animator>();
  // Each skin gets its own state name, "Anim 1" up to "Anim" with kDiceSkins, but the motion is
  // the same for all. The numbering starts at 1, so the loop includes its upper bound.
  for (int skin = 1; skin <= OfflineGameController::kDiceSkins; ++skin)
    animator.AddState(fmt::format("Anim {}", skin), RollState());
  auto& trigger = roll.gameObject().AddComponent<DiceAnimationTrigger>();
  trigger.offlinegameecontroller = &controller;
  trigger.MyDice = seat == 1;
  roll.gameObject().SetActive(false);

  // The button sits on the die object while its graphic is the face child. Opaque white as the
  // disabled colour leaves a die that can't be rolled untinted, and the button starts disabled.
  auto& button = die.AddComponent<engine::Button>();
  button.targetGraphic = &face;
  button.disabledColor = {255, 255, 255, 255};
  button.interactable = false;
  // The index is copied because it is a local of this function. The controller is held by
  // reference, so it must outlive the button.
  button.onClick.AddListener([&controller, index] { controller.RollDice(index); });

  // These are plain pointers to objects the scene tree holds, so the controller must not use them
  // once the seat is gone.
  controller.Dice[index] = &button;
  controller.DiceFaceImage[index] = &face;
  controller.DiceRollAnimations[index] = &roll.gameObject();
  controller.TurnMarkers[index] = &marker.gameObject();
}

// Adds an outlined white text in a 240 by 64 box. AddRankPill uses it too and then overrides the
// font size, box and object name, so a change to the defaults here reaches both uses.
engine::Label& AddName(engine::GameObject& parent, std::string_view text, engine::Vec2 position) {
  engine::GameObject& object = parent.AddChild("Name");
  object.rect().Place({0.5f, 0.5f}, position, {240, 64});
  auto& label = object.AddComponent<engine::Label>(std::string(text), 38);
  label.bold = true;
  label.fitWidth = true;
  label.color = art::palette::kWhite;
  label.outlineColor = kNameOutline;
  label.outlineWidth = 3;
  label.raycastTarget = false;
  return label;
}

// Puts the badge on the lower corner of the avatar that faces the middle of the screen. For a seat
// on the left the minus sign turns -1 into a step to the right, 0.38 of the avatar's side from its
// centre.
engine::Image& AddBadge(engine::GameObject& group, int seat, engine::Vec2 avatarAt) {
  const float corner = kAvatarSide * 0.38f;
  return AddPicture(group, "Badge", "shop/Badges/0",
                    {avatarAt.x - TowardsEdge(seat) * corner, avatarAt.y - corner},
                    {kBadgeSide, kBadgeSide});
}

// A small "Rank N" pill over the picture, shown in online matches.
engine::Label& AddRankPill(engine::GameObject& group, engine::Vec2 avatarAt,
                           engine::GameObject*& pill) {
  // The pill is 170 wide, from -85 to 85 around its centre. The caption box below covers -75 to 15
  // and the number box 10 to 80, so both stay inside it.
  engine::Image& back =
      AddPicture(group, "RankPanel", "ui/button", {avatarAt.x, avatarAt.y + 100}, {170, 46});
  back.preserveAspect = false;
  back.color = art::palette::kInk;
  // `pill` is a reference to the caller's pointer, so this line fills the caller's field. The
  // return value is the number label alone, the part whose text changes.
  pill = &back.gameObject();
  engine::Label& caption = AddName(*pill, "Rank", {-30, 0});
  caption.fontSize = 28;
  caption.gameObject().rect().sizeDelta = {90, 46};
  caption.gameObject().SetName("RankCaption");
  engine::Label& number = AddName(*pill, "", {45, 0});
  number.fontSize = 30;
  number.gameObject().rect().sizeDelta = {70, 46};
  number.gameObject().SetName("RankText");
  return number;
}

// Builds one seat and registers its parts under seat - 1, so `seat` must lie between 1 and
// rules::kSeats. Some parts go to controller fields made for a single seat, which is why the seat
// number is tested several times.
void AddSeat(engine::GameObject& canvas, int seat, OfflineGameController& controller,
             GameGuiControllerOffline& gui) {
  const int index = seat - 1;
  engine::GameObject& group = canvas.AddChild(fmt::format("Seat{}", seat));
  group.rect().Place({0.5f, 0.5f}, SeatAt(seat), kSeatSize);
  engine::Image& panel = AddPicture(group, "Panel", "match/seatpanel", {0, 0}, kSeatSize);
  panel.preserveAspect = false;
  panel.color = art::palette::kSeatColours[index];

  const engine::Vec2 avatarAt{TowardsEdge(seat) * 105, 20};
  engine::Image& avatar =
      AddPicture(group, "Avatar", "Profile_images/user", avatarAt, {kAvatarSide, kAvatarSide});
  // Shares the avatar's centre and is 1.22 times its size, which leaves the ring visible around
  // the picture. It is hidden until the controller, which gets the image through Timers, shows it.
  engine::Image& ring =
      AddPicture(group, "Timer", "ui/ring", avatarAt, {kAvatarSide * 1.22f, kAvatarSide * 1.22f});
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = engine::Image::kRadialTop;
  ring.color = art::palette::kWhite;
  ring.gameObject().SetActive(false);
  engine::GameObject& profileButton = group.AddChild("ProfileButton");
  profileButton.rect().Place({0.5f, 0.5f}, avatarAt, {kAvatarSide, kAvatarSide});
  engine::Label& name = AddName(group, seat == 1 ? "" : fmt::format("Player {}", seat),
                                {TowardsEdge(seat) * 85, kNameY});
  AddDie(group, seat, controller);
  // Below the die, clear of the name on the other side.
  if (PawnMarksOn()) AddSeatMark(group, seat, {-TowardsEdge(seat) * 160, kNameY}, 64);
  // Badge and rank exist for seats 1 and 3 alone. AddRankPill fills two fields of the GUI
  // controller at once: the panel through its last argument and the number label through its
  // result.
  if (seat == 1) {
    gui.MyProfie = &avatar;
    gui.myBadge = &AddBadge(group, seat, avatarAt);
    gui.MyRankText = &AddRankPill(group, avatarAt, gui.MyRankPanel);
  }
  if (seat == 3) {
    gui.OtherBadge = &AddBadge(group, seat, avatarAt);
    gui.OtherRankText = &AddRankPill(group, avatarAt, gui.OtherRankPanel);
  }

  // Covers the whole seat, so it is added after the other parts. Unlike the timer ring and the
  // turn marker it is left active here.
  engine::Image& overlay =
      AddPicture(group, "NotInteractable", "match/seatpanel", {0, 0}, kSeatSize);
  overlay.preserveAspect = false;
  overlay.color = kOverlay;

  controller.Players[index] = &group;
  controller.Playersprofilebtns[index] = &profileButton;
  controller.Timers[index] = &ring;
  controller.NotInteractable[index] = &overlay.gameObject();
  if (seat == 1) controller.myPlayerName = &name;
  if (seat == 2) {
    controller.Player2Avatar = &avatar;
    controller.Player2Name = &name;
  }
  // The Player3 and bot fields point to the same image and label, so a write through one pair
  // shows up in the other.
  if (seat == 3) {
    controller.Player3Avatar = &avatar;
    controller.Player3Name = &name;
    controller.botPic = &avatar;
    controller.botPlayerName = &name;
  }
}

}  // namespace

// Seats 1 to kSeats fill slots 0 to kSeats - 1 of the controller's per-seat arrays, so this has to
// run before the controller uses them.
void AddSeats(engine::GameObject& canvas, OfflineGameController& controller,
              GameGuiControllerOffline& gui) {
  for (int seat = 1; seat <= rules::kSeats; ++seat) AddSeat(canvas, seat, controller, gui);
}

}  // namespace scenes
