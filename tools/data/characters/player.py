"""The player: a small friendly explorer one cell tall, white suit with orange
trim, a big round helmet with a dark visor and glowing eyes, a backpack and a
blaster on the right forearm.

Character frame: the object's centre, feet at y = -15 (its box is -14..14 by
-15..15 by -14..14), facing +z. The stance sets are those the player code asks
for by name; their priorities are chosen so that (see docs/art.md):
  - walking, jumping, firing and pain start at once or on the next update;
  - a corpse ignores the walk, jump, fire and pain requests that the game
    still makes while the player is dead;
  - the game's "Stand" (and "WalkToStand") after a level restart is accepted,
    so the revived player stands up.
"""

from cellart.mesh import Material

from . import biped, parts
from .parts import CharacterMesh
from .rig import Bone, Character, StanceSet, mirror_pose, pose

SUIT = Material("HeroSuit", (0.93, 0.93, 0.89), ks=(0.45, 0.45, 0.45), ns=40.0)
TRIM = Material("HeroTrim", (1.0, 0.52, 0.12), ks=(0.4, 0.35, 0.3))
DARK = Material("HeroDark", (0.17, 0.18, 0.22), ks=(0.3, 0.3, 0.35))
VISOR = Material("HeroVisor", (0.07, 0.11, 0.17), ks=(0.95, 0.95, 1.0), ns=80.0)
GLOW = Material("HeroGlow", (0.45, 0.95, 1.0), ka=(1.2, 2.0, 2.2), ks=(0.2, 0.2, 0.2))
BEACON = Material("HeroBeacon", (1.0, 0.62, 0.22), ka=(2.0, 1.0, 0.35), ks=(0.2, 0.2, 0.2))

Y = (0.0, 1.0, 0.0)
DOWN = (0.0, -1.0, 0.0)


def hips():
    m = CharacterMesh("HeroHips")
    s, t, d = m.material(SUIT), m.material(TRIM), m.material(DARK)
    parts.ellipsoid(m, s, (0.0, -0.6, 0.0), (4.4, 2.6, 3.3))
    parts.ellipsoid(m, t, (0.0, 0.9, 0.0), (4.75, 0.85, 3.6), rings=6)
    parts.box(m, d, (0.0, 0.9, 3.45), (1.2, 0.75, 0.45), 0.2)
    return m


def torso():
    m = CharacterMesh("HeroTorso")
    m.material(SUIT)  # the body, merged below
    t, d, g = m.material(TRIM), m.material(DARK), m.material(GLOW)
    body = CharacterMesh("body")
    body.material(SUIT)
    parts.lathe(body, [SUIT.name], [(0.0, 0.0), (0.0, 4.3), (2.0, 5.0), (4.5, 5.4), (6.5, 5.1),
                                    (7.8, 4.0), (8.5, 2.2), (8.65, 0.0)], sectors=16)
    parts.affine_merge(m, body, [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 0.8]])
    # Chest badge: an orange disc with a glowing gem, the figure's front at a glance.
    parts.lathe(m, [t], [(0.0, 0.0), (0.0, 2.0), (0.55, 1.95), (0.7, 1.5), (0.72, 0.0)],
                axis=(0.0, 0.0, 1.0), origin=(0.0, 4.4, 3.95), sectors=16)
    parts.ellipsoid(m, g, (0.0, 4.4, 4.7), (0.9, 0.9, 0.45), rings=6, sectors=10)
    # Backpack with two nozzles.
    parts.box(m, t, (0.0, 4.6, -4.7), (3.5, 3.3, 1.5), 0.6)
    for x in (-1.8, 1.8):
        parts.lathe(m, [d], [(0.0, 0.0), (0.0, 0.95), (-1.1, 1.15), (-1.25, 0.0)],
                    axis=Y, origin=(x, 1.3, -4.9), sectors=10)
    return m


def head():
    m = CharacterMesh("HeroHead")
    s, t, d = m.material(SUIT), m.material(TRIM), m.material(DARK)
    v, g, b = m.material(VISOR), m.material(GLOW), m.material(BEACON)
    parts.ellipsoid(m, s, (0.0, 5.3, 0.0), (5.9, 5.5, 5.6), rings=12, sectors=20)
    parts.ellipsoid(m, v, (0.0, 5.0, 3.9), (4.6, 2.8, 2.5), rings=8, sectors=16)
    for x in (-1.65, 1.65):
        parts.ellipsoid(m, g, (x, 5.2, 6.2), (0.75, 1.05, 0.5), rings=6, sectors=10)
    for side in (-1.0, 1.0):
        parts.lathe(m, [t], [(5.0, 0.0), (5.0, 2.0), (6.2, 2.0), (6.6, 1.5), (6.65, 0.0)],
                    axis=(side, 0.0, 0.0), origin=(0.0, 5.3, 0.0), sectors=14)
    parts.limb(m, d, (5.7, 6.9, -0.5), (5.9, 10.0, -1.2), 0.35, 0.3, sectors=6)
    parts.ellipsoid(m, b, (5.9, 10.6, -1.3), (0.95, 0.95, 0.95), rings=6, sectors=10)
    return m


def upper_arm():
    m = CharacterMesh("HeroUpperArm")
    s, t = m.material(SUIT), m.material(TRIM)
    parts.limb(m, s, (0.0, 0.0, 0.0), (0.0, -3.8, 0.0), 1.55, 1.35)
    parts.ellipsoid(m, t, (0.0, 0.2, 0.0), (2.1, 1.8, 2.1), rings=8, sectors=12)
    return m


def forearm_left():
    m = CharacterMesh("HeroForearmL")
    s, t, d = m.material(SUIT), m.material(TRIM), m.material(DARK)
    parts.limb(m, s, (0.0, 0.0, 0.0), (0.0, -3.2, 0.0), 1.35, 1.25)
    parts.lathe(m, [t], [(-2.0, 0.0), (-2.0, 1.7), (-3.0, 1.7), (-3.0, 0.0)], sectors=12)
    parts.ellipsoid(m, d, (0.0, -4.15, 0.1), (1.55, 1.6, 1.55), rings=8, sectors=12)
    return m


def forearm_right():
    """The blaster arm: an orange launcher over the forearm, glowing muzzle."""
    m = CharacterMesh("HeroForearmR")
    s, t, d, g = m.material(SUIT), m.material(TRIM), m.material(DARK), m.material(GLOW)
    parts.limb(m, s, (0.0, 0.0, 0.0), (0.0, -2.0, 0.0), 1.35, 1.3)
    parts.lathe(m, [t, d], [(-0.6, 0.0), (-0.6, 2.0), (-3.3, 2.15), (-3.8, 1.55), (-5.0, 1.35),
                            (-5.0, 0.0)], sectors=8, phase=0.39)
    parts.lathe(m, [g], [(-5.0, 0.95), (-5.1, 0.0)], sectors=10)
    return m


def thigh():
    m = CharacterMesh("HeroThigh")
    parts.limb(m, m.material(SUIT), (0.0, 0.0, 0.0), (0.0, -3.9, 0.0), 1.8, 1.6)
    return m


def shin():
    m = CharacterMesh("HeroShin")
    s, t, d = m.material(SUIT), m.material(TRIM), m.material(DARK)
    parts.limb(m, s, (0.0, 0.0, 0.0), (0.0, -2.6, 0.0), 1.6, 1.5)
    parts.box(m, t, (0.0, -3.45, 0.8), (1.95, 0.95, 2.7), 0.6)
    parts.box(m, d, (0.0, -4.3, 0.8), (2.05, 0.2, 2.8), 0.1)
    return m


BONES = [
    Bone("Root", None, (0.0, -9.0, 0.0)),
    Bone("Hips", "Root", (0.0, 4.0, 0.0), hips),
    Bone("Torso", "Hips", (0.0, 1.0, 0.0), torso),
    Bone("Head", "Torso", (0.0, 8.0, 0.0), head),
    Bone("LeftUpperArm", "Torso", (6.3, 6.3, 0.0), upper_arm),
    Bone("LeftForearm", "LeftUpperArm", (0.0, -3.8, 0.0), forearm_left),
    Bone("RightUpperArm", "Torso", (-6.3, 6.3, 0.0), upper_arm),
    Bone("RightForearm", "RightUpperArm", (0.0, -3.8, 0.0), forearm_right),
    Bone("LeftThigh", "Hips", (2.5, -1.6, 0.0), thigh),
    Bone("LeftShin", "LeftThigh", (0.0, -3.9, 0.0), shin),
    Bone("RightThigh", "Hips", (-2.5, -1.6, 0.0), thigh),
    Bone("RightShin", "RightThigh", (0.0, -3.9, 0.0), shin),
]


def poses():
    p = {}
    stand = pose(Torso=(2.0,), Head=(-3.0,), LeftUpperArm=(0.0, 10.0), LeftForearm=(-12.0,),
                 RightUpperArm=(0.0, -10.0), RightForearm=(-12.0,), LeftThigh=(0.0, 2.0),
                 RightThigh=(0.0, -2.0))
    p["Stand"] = stand
    # A bouncy jog: the player covers a cell in about 7 updates, so the cycle
    # (36 updates, 0.58 s) swings the limbs wide rather than matching the ground.
    cl, pl, cr, pr = biped.walk_cycle(stand, thigh_fwd=34.0, thigh_back=28.0, shin_back=50.0,
                                      shin_pass=80.0, arm_fwd=42.0, arm_back=35.0, elbow=48.0,
                                      lean=9.0, twist=7.0, arm_out=9.0)
    p["RunContactL"], p["RunPassL"], p["RunContactR"], p["RunPassR"] = cl, pl, cr, pr
    p["Brake"] = pose(stand, Torso=(-5.0,), Head=(0.0,), LeftThigh=(-22.0, 3.0),
                      LeftShin=(10.0,), RightThigh=(12.0, -2.0), RightShin=(22.0,),
                      LeftUpperArm=(-18.0, 14.0), LeftForearm=(-25.0,),
                      RightUpperArm=(-18.0, -14.0), RightForearm=(-25.0,))
    p["Crouch"] = pose(stand, Torso=(20.0,), Head=(-12.0,), LeftUpperArm=(32.0, 10.0),
                       LeftForearm=(-20.0,), RightUpperArm=(32.0, -10.0), RightForearm=(-20.0,),
                       LeftThigh=(-36.0, 3.0), LeftShin=(56.0,), RightThigh=(-36.0, -3.0),
                       RightShin=(56.0,))
    p["Launch"] = pose(stand, Torso=(-6.0,), Head=(-14.0,), LeftUpperArm=(-118.0, 24.0),
                       LeftForearm=(-10.0,), RightUpperArm=(-118.0, -24.0),
                       RightForearm=(-10.0,), LeftThigh=(-10.0, 3.0), LeftShin=(15.0,),
                       RightThigh=(12.0, -3.0), RightShin=(28.0,))
    air_a = pose(stand, Torso=(4.0,), Head=(-6.0,), LeftUpperArm=(-20.0, 68.0),
                 LeftForearm=(-22.0,), RightUpperArm=(-20.0, -68.0), RightForearm=(-22.0,),
                 LeftThigh=(-42.0, 4.0), LeftShin=(62.0,), RightThigh=(6.0, -4.0),
                 RightShin=(36.0,))
    p["AirA"] = air_a
    p["AirB"] = pose(air_a, LeftUpperArm=(-30.0, 58.0), RightUpperArm=(-30.0, -58.0),
                     LeftThigh=(-30.0, 4.0), LeftShin=(50.0,), RightThigh=(-2.0, -4.0),
                     RightShin=(46.0,), Head=(-2.0,))
    p["LandImpact"] = pose(stand, Torso=(22.0,), Head=(-15.0,), LeftUpperArm=(-30.0, 26.0),
                           LeftForearm=(-20.0,), RightUpperArm=(-30.0, -26.0),
                           RightForearm=(-20.0,), LeftThigh=(-28.0, 4.0), LeftShin=(46.0,),
                           RightThigh=(-28.0, -4.0), RightShin=(46.0,))
    # Firing: the right (blaster) arm points straight ahead, the left braces.
    aim = dict(RightUpperArm=(-88.0, 0.0, 8.0), RightForearm=(-4.0,),
               LeftUpperArm=(24.0, 16.0), LeftForearm=(-30.0,))
    p["Aim"] = pose(stand, Torso=(4.0, 0.0, 14.0), Head=(-3.0, 0.0, -12.0),
                    LeftThigh=(-10.0, 3.0), RightThigh=(8.0, -3.0), RightShin=(6.0,), **aim)
    p["Recoil"] = pose(p["Aim"], RightUpperArm=(-108.0, 0.0, 6.0), RightForearm=(-16.0,),
                       Torso=(-4.0, 0.0, 10.0))
    run_aim = dict(aim, LeftUpperArm=(30.0, 12.0), LeftForearm=(-40.0,))
    p["RunAimL"] = pose(cl, Torso=(11.0, 0.0, 10.0), **run_aim)
    p["RunAimPassL"] = pose(pl, Torso=(12.0, 0.0, 10.0), **run_aim)
    p["AirAim"] = pose(air_a, Torso=(4.0, 0.0, 10.0), RightUpperArm=(-88.0, 0.0, 8.0),
                       RightForearm=(-4.0,))
    hit = biped.flinch(stand, back=16.0, arms=38.0)
    p["Flinch"] = hit
    p["FlinchRun"] = biped.with_upper(pl, hit)
    p["FlinchAir"] = biped.with_upper(air_a, hit)
    # Falling on its back (standing deaths) and on its face (deaths on the run).
    p["Stagger"] = pose(stand, Root=(-8.0,), Torso=(18.0,), Head=(20.0,),
                        LeftUpperArm=(-28.0, 10.0), LeftForearm=(-72.0,),
                        RightUpperArm=(-28.0, -10.0), RightForearm=(-72.0,),
                        LeftThigh=(-30.0, 4.0), LeftShin=(50.0,), RightThigh=(-26.0, -4.0),
                        RightShin=(46.0,))
    p["FallBack"] = pose(stand, Root=(-55.0,), Torso=(-10.0,), Head=(-10.0,),
                         LeftUpperArm=(-100.0, 30.0), LeftForearm=(-20.0,),
                         RightUpperArm=(-100.0, -30.0), RightForearm=(-20.0,),
                         LeftThigh=(-20.0, 4.0), LeftShin=(20.0,), RightThigh=(-14.0, -4.0),
                         RightShin=(24.0,))
    p["LyingBack"] = biped.lying_back(arm_spread=72.0)
    p["DeadBack"] = biped.lying_back(arm_spread=78.0, head_turn=28.0)
    p["Stumble"] = pose(cl, Root=(15.0,), Torso=(26.0,), Head=(8.0,),
                        LeftUpperArm=(-62.0, 16.0), LeftForearm=(-20.0,),
                        RightUpperArm=(-62.0, -16.0), RightForearm=(-20.0,))
    p["FallFront"] = pose(stand, Root=(60.0,), Torso=(10.0,), Head=(-25.0,),
                          LeftUpperArm=(-112.0, 22.0), LeftForearm=(-15.0,),
                          RightUpperArm=(-108.0, -22.0), RightForearm=(-15.0,),
                          LeftThigh=(10.0, 4.0), LeftShin=(30.0,), RightThigh=(6.0, -4.0),
                          RightShin=(36.0,))
    p["LyingFront"] = biped.lying_front()
    p["DeadFront"] = biped.lying_front(head_turn=30.0)
    p["Tumble"] = pose(air_a, Root=(-35.0,), Torso=(-10.0,), Head=(-20.0,),
                       LeftUpperArm=(-135.0, 40.0), RightUpperArm=(-135.0, -40.0),
                       LeftThigh=(-50.0, 6.0), LeftShin=(70.0,), RightThigh=(-24.0, -6.0),
                       RightShin=(60.0,))
    p["FallLimp"] = pose(p["Tumble"], Root=(-50.0,), LeftUpperArm=(-145.0, 50.0),
                         RightUpperArm=(-145.0, -50.0), LeftThigh=(-30.0, 6.0),
                         LeftShin=(40.0,), RightThigh=(-20.0, -6.0), RightShin=(44.0,))
    p["FallLimp2"] = pose(p["FallLimp"], Root=(-70.0,), LeftUpperArm=(-128.0, 60.0),
                          RightUpperArm=(-128.0, -60.0), Head=(-10.0,))
    p["LandBack"] = pose(biped.lying_back(), LeftUpperArm=(-90.0, 40.0),
                         RightUpperArm=(-90.0, -40.0), LeftThigh=(-40.0, 8.0),
                         LeftShin=(40.0,), RightThigh=(-36.0, -8.0), RightShin=(44.0,),
                         Head=(-15.0,))
    p["DeadSprawl"] = pose(biped.lying_back(arm_spread=84.0, head_turn=-22.0),
                           LeftThigh=(-8.0, 16.0), RightThigh=(-10.0, -14.0))
    # "CrankDat": a short victory dance, arms cranking and knees lifting in turn.
    crank = pose(stand, Torso=(4.0, 0.0, 15.0), Head=(-6.0, 0.0, -15.0),
                 LeftUpperArm=(-80.0, 20.0), LeftForearm=(-62.0,),
                 RightUpperArm=(-30.0, -62.0), RightForearm=(-30.0,),
                 LeftThigh=(-46.0, 4.0), LeftShin=(72.0,))
    p["Crank"] = crank
    p["CrankOther"] = mirror_pose(crank)
    p["ArmsOut"] = pose(stand, Torso=(-8.0,), Head=(-12.0,), LeftUpperArm=(-10.0, 82.0),
                        LeftForearm=(-8.0,), RightUpperArm=(-10.0, -82.0),
                        RightForearm=(-8.0,))
    return p


# Priorities (see the module text): loops and leaving the ground from a
# standing set 0; landing and recoveries 2; actions 4; "Stand" and
# "WalkToStand" 5; the dead poses 6, which drop every action but accept 5;
# dying 7; landing dead 8.
SETS = [
    StanceSet("Stand", 5, "Recursive", [("Stand", 10)]),
    StanceSet("Attack1", 4, "None", [("Stand", 4), ("Aim", 4)], "Attack2"),
    StanceSet("Attack2", 2, "None", [("Aim", 4), ("Recoil", 9), ("Stand", 9)], "Stand"),
    StanceSet("AttackFlight1", 4, "None", [("AirA", 4), ("AirAim", 4)], "AttackFlight2"),
    StanceSet("AttackFlight2", 2, "None", [("AirAim", 10), ("AirA", 10)], "Flight"),
    StanceSet("AttackRun1", 4, "None", [("RunAimL", 9), ("RunAimPassL", 9)], "AttackRun2"),
    StanceSet("AttackRun2", 2, "None", [("RunAimPassL", 9), ("RunContactR", 9), ("RunPassR", 9),
                                        ("RunContactL", 9)], "Walk"),
    StanceSet("Death", 7, "None", [("Flinch", 8), ("Stagger", 14), ("FallBack", 9),
                                   ("LyingBack", 8), ("DeadBack", 8)], "DeadStand"),
    StanceSet("DeadStand", 6, "Recursive", [("DeadBack", 10)]),
    StanceSet("DeathWalk", 7, "None", [("FlinchRun", 8), ("Stumble", 10), ("FallFront", 9),
                                       ("LyingFront", 8), ("DeadFront", 8)], "DeadWalk"),
    StanceSet("DeadWalk", 6, "Recursive", [("DeadFront", 10)]),
    StanceSet("DeathFlight", 7, "None", [("FlinchAir", 8), ("Tumble", 14), ("FallLimp", 14)],
              "DeathFall"),
    # Not a loop: a body that never lands still comes to rest before the level restarts.
    StanceSet("DeathFall", 6, "None", [("FallLimp", 40), ("FallLimp2", 30), ("LyingBack", 10)],
              "LandDeath"),
    StanceSet("LandDeath", 8, "None", [("LandBack", 9), ("DeadSprawl", 9)], "DeadLand"),
    StanceSet("DeadLand", 6, "Recursive", [("DeadSprawl", 10)]),
    StanceSet("Jump", 4, "None", [("Crouch", 4), ("Launch", 8), ("AirA", 8)], "Flight"),
    StanceSet("Flight", 0, "Reflexive_Recursive", [("AirA", 14), ("AirB", 14)]),
    StanceSet("Land", 2, "None", [("LandImpact", 11), ("Stand", 11)], "Stand"),
    StanceSet("Pain", 4, "None", [("Flinch", 14), ("Stand", 14)], "Stand"),
    StanceSet("PainFlight", 4, "None", [("FlinchAir", 11), ("AirA", 11)], "Flight"),
    StanceSet("PainWalk", 4, "None", [("FlinchRun", 11), ("RunContactL", 11)], "Walk"),
    StanceSet("Walk", 0, "Recursive", [("RunContactL", 9), ("RunPassL", 9), ("RunContactR", 9),
                                       ("RunPassR", 9), ("RunContactL", 9)]),
    StanceSet("StandToWalk", 4, "None", [("Stand", 6), ("RunContactL", 6)], "Walk"),
    StanceSet("WalkToStand", 5, "None", [("Brake", 9), ("Stand", 9)], "Stand"),
    StanceSet("CrankDat", 4, "None", [("Stand", 8), ("Crank", 9), ("CrankOther", 9),
                                      ("Crank", 9), ("CrankOther", 9), ("ArmsOut", 14),
                                      ("Stand", 10)], "Stand"),
    # Dropped by every standing set: a landing body bounces on the floor for a
    # few passes, and each bounce asks for it (see the priorities above).
    StanceSet("StandToFlight", 0, "None", [("Stand", 7), ("AirA", 7)], "Flight"),
]


def character():
    return Character("MainCharacter", BONES, poses(), SETS, "Stand",
                     (-14.0, -15.0, -14.0), (14.0, 15.0, 14.0))
