"""The Zealot ("PrismaticEnemy"): a lean, hunched wraith of violet crystal with
a glowing core and a long pale blade on each forearm, built to charge.

Character frame: the object's centre, feet (crystal points) at y = -14 (box
-12..12 by -14..14), facing +z. Its "Attack" is the wind-up: it lasts exactly
51 updates, so the lunge pose of "FlightAttack" shows on the pass the charge
starts (50 passes of wind-up after the pass that asked for it). The body
holds the lunge until the Zealot recovers ("AttackReturn", asked for when it
walks again, with the recover sound).
"""

from cellart.mesh import Material

from . import biped, parts
from .parts import CharacterMesh
from .rig import Bone, Character, StanceSet, pose

CRYSTAL = Material("ZealotCrystal", (0.32, 0.12, 0.52), ks=(0.95, 0.85, 1.0), ns=90.0)
FACET = Material("ZealotFacet", (0.62, 0.36, 0.95), ks=(0.9, 0.9, 1.0), ns=60.0)
GLOW = Material("ZealotGlow", (1.0, 0.35, 0.85), ka=(2.1, 0.6, 1.8), ks=(0.3, 0.3, 0.3))
BLADE = Material("ZealotBlade", (0.62, 0.95, 1.0), ka=(0.9, 1.4, 1.5), ks=(1.0, 1.0, 1.0),
                 ns=100.0)

Y = (0.0, 1.0, 0.0)


def hips():
    m = CharacterMesh("ZealotHips")
    parts.bipyramid(m, m.material(CRYSTAL), (0.0, -0.3, 0.0), Y, 1.6, 2.2, 2.8, sides=6,
                    squash=0.7)
    return m


def torso():
    m = CharacterMesh("ZealotTorso")
    c, f, g = m.material(CRYSTAL), m.material(FACET), m.material(GLOW)
    parts.frustum(m, c, (0.0, 0.0, 0.0), (0.0, 6.5, 0.3), (1.6, 1.3), (3.9, 2.4))
    parts.frustum(m, f, (0.0, 6.5, 0.3), (0.0, 9.2, 0.0), (3.9, 2.4), (2.6, 1.7))
    parts.bipyramid(m, g, (0.0, 5.0, 2.55), (0.0, 0.0, 1.0), 1.5, 0.0, 1.3, sides=4,
                    across=Y)
    for k, y in enumerate((7.8, 5.6, 3.4)):
        parts.bipyramid(m, f, (0.0, y, -2.3), (0.0, 0.55, -1.0), 3.2 - 0.6 * k, 0.0, 0.7,
                        sides=4)
    return m


def head():
    m = CharacterMesh("ZealotHead")
    c, f, g = m.material(CRYSTAL), m.material(FACET), m.material(GLOW)
    parts.bipyramid(m, c, (0.0, 2.6, 0.6), Y, 4.2, 2.4, 2.3, sides=6, squash=1.15)
    for x in (-0.95, 0.95):
        parts.box(m, g, (x, 3.0, 2.85), (0.6, 0.22, 0.3), 0.08)
    parts.bipyramid(m, f, (0.0, 4.4, -0.9), (0.0, 0.5, -1.0), 5.0, 0.0, 0.9, sides=4)
    return m


def upper_arm(side):
    def build():
        m = CharacterMesh("ZealotUpperArm")
        c, f = m.material(CRYSTAL), m.material(FACET)
        parts.bipyramid(m, c, (0.0, -2.5, 0.0), Y, 2.7, 2.7, 1.1, sides=5)
        parts.bipyramid(m, f, (0.3 * side, 0.4, 0.0), (0.8 * side, 1.0, -0.2), 3.0, 0.0, 0.9,
                        sides=4)
        return m
    return build


def forearm():
    m = CharacterMesh("ZealotForearm")
    c, b = m.material(CRYSTAL), m.material(BLADE)
    parts.bipyramid(m, c, (0.0, -1.4, 0.0), Y, 1.6, 1.6, 0.95, sides=5)
    # The blade lies in the plane the arm swings in, edge forward, tip down.
    outline = [(1.0, -0.6), (7.5, 0.6), (10.5, 2.4), (6.0, 2.4), (1.0, 1.4)]
    parts.plate(m, b, (0.0, 0.0, 0.0), (0.0, -1.0, 0.0), (0.0, 0.0, 1.0), outline, 0.6)
    return m


def thigh():
    m = CharacterMesh("ZealotThigh")
    parts.bipyramid(m, m.material(CRYSTAL), (0.0, -2.5, 0.0), Y, 2.7, 2.7, 1.3, sides=5)
    return m


def shin():
    m = CharacterMesh("ZealotShin")
    c, f = m.material(CRYSTAL), m.material(FACET)
    parts.bipyramid(m, c, (0.0, -1.2, 0.0), Y, 1.4, 3.8, 1.2, sides=5)
    parts.bipyramid(m, f, (0.0, -0.5, -0.6), (0.0, 0.3, -1.0), 2.0, 0.0, 0.5, sides=4)
    return m


BONES = [
    Bone("Root", None, (0.0, -10.0, 0.0)),
    Bone("Hips", "Root", (0.0, 7.0, 0.0), hips),
    Bone("Torso", "Hips", (0.0, 1.0, 0.0), torso),
    Bone("Head", "Torso", (0.0, 9.0, 0.0), head),
    Bone("LeftUpperArm", "Torso", (4.6, 7.6, 0.0), upper_arm(1.0)),
    Bone("LeftForearm", "LeftUpperArm", (0.0, -5.0, 0.0), forearm),
    Bone("RightUpperArm", "Torso", (-4.6, 7.6, 0.0), upper_arm(-1.0)),
    Bone("RightForearm", "RightUpperArm", (0.0, -5.0, 0.0), forearm),
    Bone("LeftThigh", "Hips", (2.4, -1.0, 0.0), thigh),
    Bone("LeftShin", "LeftThigh", (0.0, -5.0, 0.0), shin),
    Bone("RightThigh", "Hips", (-2.4, -1.0, 0.0), thigh),
    Bone("RightShin", "RightThigh", (0.0, -5.0, 0.0), shin),
]


def poses():
    p = {}
    stand = pose(Torso=(16.0,), Head=(-14.0,), LeftUpperArm=(-20.0, 22.0), LeftForearm=(-35.0,),
                 RightUpperArm=(-20.0, -22.0), RightForearm=(-35.0,), LeftThigh=(-12.0, 4.0),
                 LeftShin=(16.0,), RightThigh=(-12.0, -4.0), RightShin=(16.0,))
    p["Stand"] = stand
    p["StandSway"] = pose(stand, Torso=(19.0, 0.0, 4.0), Head=(-16.0, 0.0, -8.0),
                          LeftUpperArm=(-26.0, 18.0), LeftForearm=(-42.0,),
                          RightUpperArm=(-16.0, -24.0), RightForearm=(-30.0,))
    p["Dormant"] = pose(stand, Torso=(30.0,), Head=(35.0,),
                        LeftUpperArm=(-35.0, -10.0), LeftForearm=(-95.0, 0.0, -50.0),
                        RightUpperArm=(-35.0, 10.0), RightForearm=(-95.0, 0.0, 50.0),
                        LeftThigh=(-20.0, 3.0), LeftShin=(30.0,), RightThigh=(-20.0, -3.0),
                        RightShin=(30.0,))
    p["DormantBreath"] = pose(p["Dormant"], Torso=(33.0,), Head=(38.0,),
                              LeftUpperArm=(-38.0, -10.0), RightUpperArm=(-38.0, 10.0))
    p["Awaken"] = pose(stand, Torso=(-10.0,), Head=(-30.0,), LeftUpperArm=(-60.0, 70.0),
                       LeftForearm=(-20.0,), RightUpperArm=(-60.0, -70.0),
                       RightForearm=(-20.0,), LeftThigh=(0.0, 4.0), LeftShin=(0.0,),
                       RightThigh=(0.0, -4.0), RightShin=(0.0,))
    cl, pl, cr, pr = biped.walk_cycle(stand, thigh_fwd=30.0, thigh_back=26.0, shin_back=44.0,
                                      shin_pass=70.0, arm_fwd=30.0, arm_back=26.0, elbow=40.0,
                                      lean=8.0, twist=8.0, arm_out=20.0)
    p["WalkContactL"], p["WalkPassL"], p["WalkContactR"], p["WalkPassR"] = cl, pl, cr, pr
    p["Alert"] = pose(stand, Head=(-22.0,), LeftUpperArm=(-10.0, 26.0),
                      RightUpperArm=(-10.0, -26.0))
    coil = pose(stand, Torso=(38.0,), Head=(-40.0,), LeftUpperArm=(55.0, 25.0),
                LeftForearm=(-20.0,), RightUpperArm=(55.0, -25.0), RightForearm=(-20.0,),
                LeftThigh=(-40.0, 4.0), LeftShin=(50.0,), RightThigh=(20.0, -4.0),
                RightShin=(30.0,))
    p["Coil"] = coil
    p["CoilDeep"] = pose(coil, Torso=(42.0,), Head=(-43.0,), LeftUpperArm=(62.0, 28.0),
                         RightUpperArm=(62.0, -28.0), LeftThigh=(-44.0, 4.0),
                         LeftShin=(56.0,))
    lunge = pose(Root=(10.0,), Torso=(55.0,), Head=(-55.0,), LeftUpperArm=(-100.0, 12.0),
                 LeftForearm=(-10.0,), RightUpperArm=(-100.0, -12.0), RightForearm=(-10.0,),
                 LeftThigh=(-30.0, 4.0), LeftShin=(20.0,), RightThigh=(45.0, -4.0),
                 RightShin=(20.0,))
    p["Lunge"] = lunge
    p["LungeB"] = pose(lunge, Torso=(52.0,), LeftUpperArm=(-95.0, 14.0),
                       RightUpperArm=(-96.0, -10.0), LeftThigh=(-26.0, 4.0),
                       RightThigh=(40.0, -4.0))
    p["Recover"] = pose(stand, Torso=(25.0,), Head=(-20.0,), LeftUpperArm=(-10.0, 35.0),
                        LeftForearm=(-30.0,), RightUpperArm=(-10.0, -35.0),
                        RightForearm=(-30.0,), LeftThigh=(-20.0, 4.0), LeftShin=(25.0,),
                        RightThigh=(10.0, -4.0), RightShin=(20.0,))
    hit = biped.flinch(stand, back=22.0, arms=45.0)
    p["Flinch"] = hit
    p["Shatter"] = pose(hit, Root=(-12.0,), Torso=(-25.0,), Head=(-40.0,),
                        LeftUpperArm=(-140.0, 50.0), RightUpperArm=(-140.0, -50.0),
                        LeftThigh=(-25.0, 8.0), LeftShin=(40.0,), RightThigh=(-20.0, -8.0),
                        RightShin=(36.0,))
    p["Collapse"] = pose(stand, Root=(55.0,), Torso=(20.0,), Head=(-20.0,),
                         LeftUpperArm=(-60.0, 30.0), LeftForearm=(-20.0,),
                         RightUpperArm=(-60.0, -30.0), RightForearm=(-20.0,),
                         LeftThigh=(10.0, 6.0), LeftShin=(50.0,), RightThigh=(6.0, -6.0),
                         RightShin=(44.0,))
    p["Dead"] = pose(biped.lying_front(head_turn=20.0), LeftUpperArm=(-100.0, 60.0),
                     RightUpperArm=(-95.0, -55.0), LeftForearm=(-30.0,), RightForearm=(-20.0,))
    return p


# Loops 0; hand-overs 2; the recovery 3 (a walk asked for meanwhile waits for
# it); wind-up and pain 5, which cut any standing or walking set; dying 7.
SETS = [
    StanceSet("Stand", 0, "Reflexive_Recursive", [("Stand", 24), ("StandSway", 24)]),
    StanceSet("Spawn", 0, "Reflexive_Recursive", [("Dormant", 40), ("DormantBreath", 40)]),
    StanceSet("SpawnToStand", 2, "None", [("Dormant", 18), ("Awaken", 18), ("Stand", 18)],
              "Stand"),
    StanceSet("Attack", 5, "None", [("Alert", 9), ("Coil", 17), ("CoilDeep", 17), ("Coil", 8),
                                    ("Lunge", 8)], "FlightAttack"),
    StanceSet("FlightAttack", 0, "Reflexive_Recursive", [("Lunge", 8), ("LungeB", 8)]),
    StanceSet("AttackReturn", 3, "None", [("Lunge", 10), ("Recover", 10), ("Stand", 10)],
              "Stand"),
    StanceSet("Death", 7, "None", [("Flinch", 8), ("Shatter", 14), ("Collapse", 10),
                                   ("Dead", 10)], "Dead"),
    StanceSet("Dead", 7, "Recursive", [("Dead", 10)]),
    StanceSet("Pain", 5, "None", [("Flinch", 14), ("Stand", 14)], "Stand"),
    StanceSet("Walk", 0, "Recursive", [("WalkContactL", 8), ("WalkPassL", 8), ("WalkContactR", 8),
                                       ("WalkPassR", 8), ("WalkContactL", 8)]),
    StanceSet("StandToWalk", 2, "None", [("Stand", 6), ("WalkContactL", 6)], "Walk"),
    StanceSet("WalkToStand", 2, "None", [("WalkContactL", 8), ("Stand", 8)], "Stand"),
]


def character():
    return Character("PrismaticEnemy", BONES, poses(), SETS, "Spawn",
                     (-12.0, -14.0, -12.0), (12.0, 14.0, 12.0),
                     timings={"Attack": (4, 51)})
