"""The Anubis ("FortressEnemy"): a stocky jackal-headed guard in black armour
with gold trim, a striped gold and lapis collar and kilt, glowing red eyes and
a gold cannon on its right forearm.

Character frame: the object's centre, feet at y = -15 (box -15..15 on every
axis), facing +z. "Attack1" raises and aims the cannon and lasts exactly 51
updates: the shot leaves on the 51st update after the attack, as "Attack2"
starts with the recoil.
"""

from cellart.mesh import Material

from . import biped, parts
from .parts import CharacterMesh
from .rig import Bone, Character, StanceSet, pose

OBSIDIAN = Material("AnubisObsidian", (0.2, 0.2, 0.26), ks=(0.6, 0.6, 0.7), ns=50.0)
GOLD = Material("AnubisGold", (0.9, 0.68, 0.22), ks=(0.9, 0.8, 0.5), ns=60.0)
LAPIS = Material("AnubisLapis", (0.12, 0.26, 0.78), ks=(0.5, 0.5, 0.7))
EYE = Material("AnubisEye", (1.0, 0.2, 0.12), ka=(2.2, 0.35, 0.2), ks=(0.2, 0.2, 0.2))

Y = (0.0, 1.0, 0.0)
FLATTEN = [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 0.78]]


def hips():
    m = CharacterMesh("AnubisHips")
    m.material(GOLD)
    m.material(OBSIDIAN)
    kilt = CharacterMesh("kilt")
    kilt.material(GOLD)
    kilt.material(OBSIDIAN)
    parts.lathe(kilt, [GOLD.name, OBSIDIAN.name], [(1.5, 0.0), (1.5, 4.3), (0.2, 4.5),
                                                   (-3.4, 5.4), (-3.6, 0.0)], sectors=14)
    parts.affine_merge(m, kilt, FLATTEN)
    belt = CharacterMesh("belt")
    belt.material(GOLD)
    parts.lathe(belt, [GOLD.name], [(2.2, 0.0), (2.2, 4.5), (0.8, 4.7), (0.8, 0.0)], sectors=14)
    parts.affine_merge(m, belt, FLATTEN)
    return m


def torso():
    m = CharacterMesh("AnubisTorso")
    o, g = m.material(OBSIDIAN), m.material(GOLD)
    m.material(LAPIS)  # the collar's stripes
    parts.box(m, o, (0.0, 1.4, 0.0), (3.6, 1.9, 2.6), 0.7)
    parts.box(m, o, (0.0, 5.2, 0.0), (5.2, 4.2, 3.3), 0.9)
    parts.box(m, g, (0.0, 4.8, 3.2), (3.0, 2.4, 0.4), 0.25)
    collar = CharacterMesh("collar")
    collar.material(GOLD)
    collar.material(LAPIS)
    parts.lathe(collar, [GOLD.name, LAPIS.name], [(9.7, 2.2), (9.1, 6.1), (8.5, 5.9), (8.8, 2.2)],
                sectors=16)
    parts.affine_merge(m, collar, [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 0.7]])
    return m


def head():
    m = CharacterMesh("AnubisHead")
    o, g, lp, e = m.material(OBSIDIAN), m.material(GOLD), m.material(LAPIS), m.material(EYE)
    parts.limb(m, o, (0.0, -0.5, 0.0), (0.0, 2.0, 0.4), 1.7, 1.6)
    parts.box(m, o, (0.0, 3.8, 0.4), (2.4, 2.2, 2.6), 0.8)
    # The long muzzle that makes it a jackal, tipped down a little, gold nose.
    parts.frustum(m, o, (0.0, 3.2, 2.4), (0.0, 2.0, 8.2), (1.55, 1.3), (0.6, 0.55))
    parts.frustum(m, g, (0.0, 4.45, 2.6), (0.0, 2.6, 8.0), (0.5, 0.15), (0.22, 0.1))
    parts.box(m, g, (0.0, 2.15, 8.25), (0.55, 0.45, 0.4), 0.15)
    for side in (-1.0, 1.0):
        parts.frustum(m, e, (1.2 * side, 4.3, 2.85), (1.75 * side, 4.7, 2.7), (0.3, 0.2),
                      (0.2, 0.15))
        # Tall ears: black outside, gold inside.
        parts.frustum(m, o, (1.4 * side, 5.4, -0.3), (1.9 * side, 11.0, -1.1), (1.1, 0.4),
                      (0.12, 0.1))
        parts.frustum(m, g, (1.4 * side, 6.0, 0.05), (1.8 * side, 10.0, -0.6), (0.65, 0.1),
                      (0.08, 0.05))
        # The headdress's striped lappets hang behind the jaw to the shoulders.
        parts.frustum(m, lp, (2.45 * side, 4.6, -0.9), (2.8 * side, -0.6, -0.2), (0.4, 0.9),
                      (0.35, 0.8))
    return m


def upper_arm():
    m = CharacterMesh("AnubisUpperArm")
    o, g = m.material(OBSIDIAN), m.material(GOLD)
    parts.limb(m, o, (0.0, 0.0, 0.0), (0.0, -4.5, 0.0), 1.7, 1.5)
    parts.ellipsoid(m, g, (0.0, 0.5, 0.0), (2.5, 2.0, 2.4), rings=8, sectors=12)
    return m


def forearm_left():
    m = CharacterMesh("AnubisForearmL")
    o, g = m.material(OBSIDIAN), m.material(GOLD)
    parts.limb(m, o, (0.0, 0.0, 0.0), (0.0, -3.6, 0.0), 1.5, 1.4)
    parts.lathe(m, [g], [(-0.8, 0.0), (-0.8, 1.75), (-3.2, 1.65), (-3.2, 0.0)], sectors=12)
    parts.ellipsoid(m, o, (0.0, -4.6, 0.2), (1.5, 1.7, 1.5), rings=8, sectors=12)
    return m


def forearm_right():
    """The cannon arm: a striped gold barrel past the hand, red muzzle."""
    m = CharacterMesh("AnubisForearmR")
    o, g, lp, e = m.material(OBSIDIAN), m.material(GOLD), m.material(LAPIS), m.material(EYE)
    parts.limb(m, o, (0.0, 0.0, 0.0), (0.0, -1.5, 0.0), 1.5, 1.45)
    parts.lathe(m, [g, lp], [(-0.4, 0.0), (-0.4, 2.0), (-4.6, 2.2), (-5.0, 1.6), (-7.6, 1.3),
                             (-7.6, 0.0)], sectors=8, phase=0.39)
    parts.lathe(m, [e], [(-7.6, 0.9), (-7.7, 0.0)], sectors=10)
    return m


def thigh():
    m = CharacterMesh("AnubisThigh")
    parts.limb(m, m.material(OBSIDIAN), (0.0, 0.0, 0.0), (0.0, -4.5, 0.0), 1.95, 1.7)
    return m


def shin():
    m = CharacterMesh("AnubisShin")
    o, g = m.material(OBSIDIAN), m.material(GOLD)
    parts.limb(m, o, (0.0, 0.0, 0.0), (0.0, -3.6, 0.0), 1.6, 1.4)
    parts.frustum(m, g, (0.0, -0.3, 0.2), (0.0, -3.6, 0.2), (1.6, 1.5), (1.3, 1.3))
    parts.box(m, o, (0.0, -4.4, 0.9), (1.8, 0.6, 2.6), 0.3)
    return m


BONES = [
    Bone("Root", None, (0.0, -11.0, 0.0)),
    Bone("Hips", "Root", (0.0, 7.0, 0.0), hips),
    Bone("Torso", "Hips", (0.0, 1.0, 0.0), torso),
    Bone("Head", "Torso", (0.0, 9.0, 0.0), head),
    Bone("LeftUpperArm", "Torso", (6.8, 7.6, 0.0), upper_arm),
    Bone("LeftForearm", "LeftUpperArm", (0.0, -4.5, 0.0), forearm_left),
    Bone("RightUpperArm", "Torso", (-6.8, 7.6, 0.0), upper_arm),
    Bone("RightForearm", "RightUpperArm", (0.0, -4.5, 0.0), forearm_right),
    Bone("LeftThigh", "Hips", (3.3, -1.5, 0.0), thigh),
    Bone("LeftShin", "LeftThigh", (0.0, -4.5, 0.0), shin),
    Bone("RightThigh", "Hips", (-3.3, -1.5, 0.0), thigh),
    Bone("RightShin", "RightThigh", (0.0, -4.5, 0.0), shin),
]


def poses():
    p = {}
    stand = pose(Torso=(3.0,), Head=(-4.0,), LeftUpperArm=(-5.0, 14.0), LeftForearm=(-15.0,),
                 RightUpperArm=(-10.0, -14.0), RightForearm=(-25.0,), LeftThigh=(0.0, 3.0),
                 RightThigh=(0.0, -3.0))
    p["Stand"] = stand
    p["StandLook"] = pose(stand, Head=(-4.0, 0.0, 18.0), Torso=(4.0, 0.0, -4.0),
                          RightForearm=(-30.0,))
    cl, pl, cr, pr = biped.walk_cycle(stand, thigh_fwd=26.0, thigh_back=22.0, shin_back=32.0,
                                      shin_pass=50.0, arm_fwd=20.0, arm_back=18.0, elbow=22.0,
                                      lean=4.0, twist=6.0, arm_out=14.0)
    p["MarchContactL"], p["MarchPassL"], p["MarchContactR"], p["MarchPassR"] = cl, pl, cr, pr
    p["Raise"] = pose(stand, Torso=(4.0, 0.0, 10.0), Head=(-4.0, 0.0, -8.0),
                      RightUpperArm=(-60.0, -10.0, 10.0), RightForearm=(-20.0,),
                      LeftUpperArm=(-20.0, 20.0), LeftForearm=(-30.0,))
    aim = pose(stand, Torso=(6.0, 0.0, 12.0), Head=(-6.0, 0.0, -12.0),
               RightUpperArm=(-88.0, 0.0, 14.0), RightForearm=(-2.0,),
               LeftUpperArm=(-60.0, 0.0, -35.0), LeftForearm=(-40.0, 0.0, -20.0),
               LeftThigh=(-16.0, 4.0), LeftShin=(8.0,), RightThigh=(10.0, -4.0))
    p["Aim"] = aim
    p["AimSteady"] = pose(aim, Torso=(7.0, 0.0, 12.0), RightUpperArm=(-89.0, 0.0, 14.0))
    p["Recoil"] = pose(aim, RightUpperArm=(-110.0, 0.0, 14.0), RightForearm=(-20.0,),
                       Torso=(-4.0, 0.0, 8.0), Head=(-12.0, 0.0, -8.0))
    hit = biped.flinch(stand, back=18.0, arms=36.0)
    p["Flinch"] = hit
    p["Stagger"] = pose(stand, Root=(-6.0,), Torso=(25.0,), Head=(25.0,),
                        LeftUpperArm=(-10.0, 8.0), LeftForearm=(-10.0,),
                        RightUpperArm=(-10.0, -8.0), RightForearm=(-10.0,),
                        LeftThigh=(-30.0, 4.0), LeftShin=(45.0,), RightThigh=(-26.0, -4.0),
                        RightShin=(40.0,))
    p["Topple"] = pose(stand, Root=(-60.0,), Torso=(-5.0,), Head=(-15.0,),
                       LeftUpperArm=(-110.0, 30.0), RightUpperArm=(-110.0, -30.0),
                       LeftThigh=(-20.0, 4.0), LeftShin=(20.0,), RightThigh=(-16.0, -4.0),
                       RightShin=(24.0,))
    p["Dead"] = biped.lying_back(arm_spread=70.0, head_turn=35.0)
    return p


# Loops 0; hand-overs and the recoil 2; aiming 5; pain 7, which cuts the aim
# (the game cancels the shot too); dying 9.
SETS = [
    StanceSet("Stand", 0, "Reflexive_Recursive", [("Stand", 40), ("StandLook", 40)]),
    StanceSet("Attack1", 5, "None", [("Stand", 15), ("Raise", 18), ("Aim", 18),
                                     ("AimSteady", 10)], "Attack2"),
    StanceSet("Attack2", 2, "None", [("AimSteady", 6), ("Recoil", 18), ("Stand", 18)], "Stand"),
    StanceSet("Death", 9, "None", [("Flinch", 8), ("Stagger", 16), ("Topple", 10), ("Dead", 10)],
              "Dead"),
    StanceSet("Dead", 9, "Recursive", [("Dead", 10)]),
    StanceSet("Pain", 7, "None", [("Flinch", 16), ("Stand", 16)], "Stand"),
    StanceSet("Walk", 0, "Recursive", [("MarchContactL", 10), ("MarchPassL", 10),
                                       ("MarchContactR", 10), ("MarchPassR", 10),
                                       ("MarchContactL", 10)]),
    StanceSet("StandToWalk", 2, "None", [("Stand", 8), ("MarchContactL", 8)], "Walk"),
    StanceSet("WalkToStand", 2, "None", [("MarchContactL", 10), ("Stand", 10)], "Stand"),
]


def character():
    return Character("FortressEnemy", BONES, poses(), SETS, "Stand",
                     (-15.0, -15.0, -15.0), (15.0, 15.0, 15.0),
                     timings={"Attack1": (3, 51)})
