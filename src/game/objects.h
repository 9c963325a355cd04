// Object and room numbers of the world table, by what they are. The player
// is kPlayer (state.h).
#pragma once

namespace grimewell::game::obj {

inline constexpr int kCrown = 1;
inline constexpr int kSandwich = 2;
inline constexpr int kGun = 3;
inline constexpr int kMagazine = 4;
inline constexpr int kBottle = 5;  // the plastic bottle of perfume
inline constexpr int kCoffee = 6;  // the coffeepot
inline constexpr int kKnife = 7;
inline constexpr int kBullets = 8;
inline constexpr int kChainsaw = 9;
inline constexpr int kMice = 10;
inline constexpr int kRat = 11;
inline constexpr int kParrot = 12;
inline constexpr int kFlies = 13;
inline constexpr int kCheese = 14;
inline constexpr int kPit = 15;
inline constexpr int kFinishedBridge = 16;
inline constexpr int kWhiskey = 17;
inline constexpr int kBag = 18;
inline constexpr int kHobo = 19;
inline constexpr int kWorkmen = 20;
inline constexpr int kPassageRoom25 = 21;
inline constexpr int kCup = 22;
inline constexpr int kWhiteSign = 23;
inline constexpr int kGreenSign = 24;
inline constexpr int kVault = 25;
inline constexpr int kRedSign = 26;
inline constexpr int kFlower = 27;
inline constexpr int kCrap = 28;
inline constexpr int kBrassiere = 29;
inline constexpr int kBriefcase = 30;
inline constexpr int kTicket = 31;
inline constexpr int kStalactite = 32;
inline constexpr int kThrone = 33;
inline constexpr int kCar = 34;
inline constexpr int kShoebox = 35;
inline constexpr int kRaid = 36;
inline constexpr int kHandle = 37;
inline constexpr int kRock = 38;
inline constexpr int kClipping = 39;
inline constexpr int kRope = 40;
inline constexpr int kJar = 41;
inline constexpr int kCard = 42;
inline constexpr int kKey = 43;
inline constexpr int kOrangeSign = 44;
inline constexpr int kPassageRoom6 = 45;
inline constexpr int kPartialBridge = 46;
inline constexpr int kLockedDoor = 47;
inline constexpr int kOpenDoor = 48;
inline constexpr int kHole = 49;
inline constexpr int kDonuts = 50;
inline constexpr int kManhole = 51;

}  // namespace grimewell::game::obj

namespace grimewell::game::room {

// Every room, by what the player sees there.
inline constexpr int kAlley = 1;  // where the mugger works
inline constexpr int kMuddyTunnelWestEnd = 2;
inline constexpr int kMuddyCorridor = 3;  // below the manhole
inline constexpr int kMuddyConnectingTunnel = 4;
inline constexpr int kWorkSite = 5;     // the pit, where the workmen build the bridge
inline constexpr int kDirtAlcove = 6;   // one end of the secret passage
inline constexpr int kBreakRoom = 7;    // the workmen's break room
inline constexpr int kRockWall = 8;     // the rock in the wall hides the clipping
inline constexpr int kGrassyKnoll = 9;  // across the finished bridge
inline constexpr int kSewage = 10;      // where the rope's trap door drops the player
inline constexpr int kEarthenCorridorNorthEnd = 11;
inline constexpr int kMiceRoom = 12;  // the mice and the throne
inline constexpr int kPaneledChamber = 13;
inline constexpr int kLimestoneCorridor = 14;
inline constexpr int kCircularChamber = 15;  // at the foot of the steep hill
inline constexpr int kWarehouse = 16;        // where the mugger takes his loot
inline constexpr int kEarthenCorridor = 17;
inline constexpr int kWainscotedChamber = 18;
inline constexpr int kFliesRoom = 19;     // the flies and the crap
inline constexpr int kDoorCorridor = 20;  // the locked door on its east side
inline constexpr int kSteepHill = 21;     // behind the open door
inline constexpr int kStorageRoom = 22;   // north of the stalactite, once it is down
inline constexpr int kEarthenCorridorSouthEnd = 23;
inline constexpr int kTrashHeap = 24;         // the hobo's home
inline constexpr int kStoneAlcove = 25;       // the other end of the secret passage
inline constexpr int kStalactiteTunnel = 26;  // the stalactite blocks the way north
inline constexpr int kRockyConnectingTunnel = 27;
inline constexpr int kRockyCorridor = 28;  // below the hole in the dirt field
inline constexpr int kRockyTunnelEastEnd = 29;
inline constexpr int kScoringRoom = 30;  // the green sign: start, and where valuables score

}  // namespace grimewell::game::room
