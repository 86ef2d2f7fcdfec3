#include "objects/Ships/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/rendering/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/CargoBox.h"
#include "data/DamageType.h"
#include "objects/Ships/NPCLeaveStationInfo.h"
#include "data/NPCType.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipServices.h"
#include "data/ShipSlaveAction.h"
#include "objects/Ships/ShipTarget.h"
#include "system/ShipType.h"
#include "sound/EffectsSound.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MiningCargoInfo.h"
#include "system/MathE.h"
#include "system/Missions/DialogText.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/ShipData.h"
#include "system/StickControl.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoDroneController.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/Hull.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleUpgradeBoost.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/RepairModule.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "data/ArrowTarget.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "objects/Ships/ShipsWorld.h"
#include "objects/Ships/ShipParts.h"

// A ship's combat: damage by kind and the reactions to it, destruction with
// its rewards, and the fighters it sends and calls back.

// ---------------------------------------------------------------------------
// Damage and reactions

void Ship::AddDamage(double amount, const DamageType* kind, GameObject* attacker, double heat) {
    if (!info || !modules || destroyed_) return;
    if (Freeze) Freeze = false;
    double d = 0;
    if (globalSettings::damageActive) {
        damageAccepted += amount * 0.75;
        d = amount * 0.75;
    }
    if (Platform::isDebug && isPlayerShip()) d = d / 10;
    if (killMe) return;
    Ship* pl = playerShip();
    Ship* atkShip = asShip(attacker);
    const bool byPlayer = attacker && pl && (attacker == pl || (atkShip && atkShip->master() == pl));
    RegisterAttack(attacker);
    if (behaivor != &NPCType::Player) DefensiveReflexes();
    if (!info) return;
    Module* hullModule = modules->at(0);
    hull = hullModule ? dynamic_cast<const Hull*>(hullModule->Type()) : nullptr;
    const double kinK = hull ? koef(hull->KineticResistKoef) : 1;
    const double thermK = hull ? koef(hull->thermalResistKoef) : 1;
    const double explK = hull ? koef(hull->ExplosionResistKoef) : 1;
    PlayerAttackNotices(attacker, byPlayer);
    const bool automatonAttacker = atkShip && atkShip->type == ShipType::AUTOMATON;
    if (info->Shield() > 0 && !info->ShieldIsBroken()) {
        const double s = d * info->ShieldsPipDmgKoefDecrease;
        double loss = s;
        if (kind == &DamageType::Plasma) {
            loss = s;
        } else if (kind == &DamageType::Hook) {
            loss = 0;
            info->Hull(info->Hull() - s * kinK);
            SlowShip(0.5);
        } else if (kind == &DamageType::Gauss) {
            loss = automatonAttacker ? s * 1.5 : s;
        } else if (kind == &DamageType::Kinetic) {
            loss = s / 2;
        } else if (kind == &DamageType::ThermoKinetic) {
            loss = s * 0.7;
            info->Hull(info->Hull() - s * 0.3 * kinK);
        } else if (kind == &DamageType::Thermo) {
            loss = s;
            info->Temperature += heat / 3 * thermK;
        } else if (kind == &DamageType::Explosion) {
            if (behaivor != &NPCType::Player && !NPC_Missile_Defence_checked) {
                if (info->turretCount > 0) MissileDefenceActivated = true;
                NPC_Missile_Defence_checked = true;
            }
            loss = s * 0.5;
        }
        if (loss != 0) info->Shield(info->Shield() - loss);
        if (info->Shield() < 0) {
            info->Shield(0);
            info->ShieldIsBroken(true);
            services().playSound(x(), y(), EffectsSound::PowerOff);
        }
    } else {
        const double h = d * (std::isnan(info->armorStrenght) ? 1 : info->armorStrenght);
        if (byPlayer) bountyForPlayer = true;
        const int32_t slots = modules->size();
        if (kind == &DamageType::Hook) {
            info->Hull(info->Hull() - h * kinK);
            SlowShip(0.5);
        } else if (kind == &DamageType::Gauss) {
            const double g = automatonAttacker ? h * 1.5 : h;
            info->Hull(info->Hull() - g * 0.7 * thermK);
            const int32_t slot = Rndm::integer(1, 7);
            if (g > 0) ModuleWear(slot, 0, true, std::min(1.0, g / 120));
        } else if (kind == &DamageType::Plasma) {
            info->Hull(info->Hull() - h * thermK);
            const int32_t slot = Rndm::integer(1, 7);
            ModuleWear(slot, 0, true, std::min(1.0, h / 200));
        } else if (kind == &DamageType::Kinetic) {
            info->Hull(info->Hull() - h * kinK);
        } else if (kind == &DamageType::Thermo) {
            info->Hull(info->Hull() - h / 2 * thermK);
            info->Temperature += heat / 1.5 * thermK;
        } else if (kind == &DamageType::ThermoKinetic) {
            info->Hull(info->Hull() - h * kinK * thermK);
        } else if (kind == &DamageType::Explosion) {
            info->Hull(info->Hull() - h * explK);
            const int32_t slot = Rndm::integer(0, slots);
            ModuleWear(slot, 0, false, 0);
        }
    }
    if (info->Hull() < 0) KillSteps(kind, byPlayer);
    AFKTime = 0;
    Retaliate(attacker, byPlayer);
}

void Ship::ModuleWear(int32_t slot, double, bool byFraction, double fraction) {
    Module* m = modules->at(slot);
    if (!m) return;
    if (byFraction)
        m->integrity -= m->integrityMax / 12 * fraction;
    else
        m->integrity -= m->integrityMax / 30;
    if (m->integrity < 0) m->integrity = 0;
    modules->CheckModules();
}

void Ship::KillSteps(const DamageType* kind, bool byPlayer) {
    info->Hull(0);
    Ship* pl = playerShip();
    auto save = Save::current;
    if (byPlayer && pl && pl->info && GameObject::Distance(this, pl) < pl->info->scannerPhaseDist) {
        const CraftMaterial* mat = nullptr;
        if (type == ShipType::AUTOMATON)
            mat = CraftMaterial::AutomatonData;
        else if (behaivor == &NPCType::LawForces)
            mat = CraftMaterial::SecurityFirmware;
        else if (type != ShipType::SARF_SCOUT && type != ShipType::ANGLER_MOTHER)
            mat = CraftMaterial::ShieldsAnalysis;
        if (mat && save && save->_extra) save->_extra->AddMaterial(engine::toUint32(mat->_id), mat->_typeName, 1);
    }
    if (byPlayer && std::string(behaivor->_typeName) == NPCType::LawForces._typeName)
        services().unlockAchievement("Lawbreaker");
    if (byPlayer) services().dailyTask("RareCannonUser", 1, kind ? kind->_typeName : std::string());
    killMe = true;
}

void Ship::RegisterAttack(GameObject* attacker) {
    if (behaivor == &NPCType::Miner)
        behaivor = engine::Random::next() > 0.4 ? &NPCType::TraderNoWeapons : &NPCType::Trader;
    Ship* atk = asShip(attacker);
    if (!atk || massLockContains(*info, atk)) return;
    // Only ships are kept in the attacker list.
    const size_t prev = info->MASS_LOCK.size();
    if (Ship* am = atk->master(); am && !massLockContains(*info, am)) massLockPush(*info, am);
    massLockPush(*info, atk);
    if (prev == 0 && autoAttackAnswer() && behaivor == &NPCType::Player) {
        AttackMode = true;
        bool ahead = false;
        if (Ship* p = playerShip(); p && p->modules)
            ahead = p->modules->AttackModeWeaponGroup != 0 || p->modules->SwitchWeaponsGroup(false);
        if (ahead) {
            AttackMode = true;
            behaivor = &NPCType::Trader;
            setTarget(atk);
            auto arrow = std::make_shared<ArrowTarget>();
            arrow->arrowObject = weakOf(atk);
            arrow->arrowX = atk->x();
            arrow->arrowY = atk->y();
            arrow->arrowText = atk->Name;
            bus().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
        } else {
            AttackMode = false;
        }
    }
    if (behaivor == &NPCType::LawForces && atk == playerShip()) {
        auto save = Save::current;
        if (save && save->_extra) save->_extra->AddKarma(-1, "");
    }
}

void Ship::DefensiveReflexes() {
    if (damageAccepted > (info->HullMax + info->ShieldMax) / 8) {
        damageAccepted = 0;
        if (ChaffActivatedTime < 1 && info->ChaffIndex > -1) {
            Module* c = modules->at(info->ChaffIndex);
            if (c && c->totalAmmo > 0) {
                info->ActivateExternal(&ModuleSubType::ChaffLauncher);
                ChaffActivatedTime = ShipsWorld::currentTime;
            }
        }
        if (type == ShipType::ANGLER_MOTHER) {
            services().playRndSound(x(), y(), "swarmPainArray");
        } else if (type == ShipType::AUTOMATON) {
            services().playRndSound(x(), y(), "alienAutomatonArray");
        } else if (AttackMode && targetShip() && !isPlayerShip()) {
            double best = std::numeric_limits<double>::max();
            const auto list = info->MASS_LOCK;
            for (const auto& w : list) {
                auto m = w.lock();
                if (!m || m->killMe || !m->info || m->behaivor == &NPCType::Ally) continue;
                if (GameObject::Distance(m.get(), this) / screen::systemScale > 25) continue;
                const double v = m->info->Hull() + m->info->Shield();
                if (best > v) {
                    targetObject = m;
                    best = v;
                }
            }
        }
    }
    if (ShieldCellActivatedTime < 1 && info->ShieldCellsIndex > -1 && !info->ShieldIsBroken() &&
        info->Temperature < 90 && info->Shield() < info->ShieldMax / 3 && info->cellsCount > 0) {
        if (isPlayerShip()) times += 1;
        Module* cm = modules->at(info->ShieldCellsIndex);
        if (const auto* bank = cm ? dynamic_cast<const ShieldCellBank*>(cm->Type()) : nullptr) {
            ShieldRegPerSec = bank->shieldPerSec;
            ShieldCellDurationTime = bank->duration;
        }
        info->ActivateExternal(&ModuleSubType::ShieldCellBank);
        ShieldCellActivatedTime = ShipsWorld::currentTime;
    }
}

void Ship::PlayerAttackNotices(GameObject* attacker, bool byPlayer) {
    if (!byPlayer) return;
    if (isCaravan) {
        CaravanAttackedBy = weakOf(attacker);
        if (!wasFirstAttackedMessage) {
            sendDialog(dic("TraderAngry"), 2, charType);
            wasFirstAttackedMessage = true;
        }
    }
    if (hasMasterShip) {
        if (Ship* m = master(); m && m->isCaravan) m->CaravanAttackedBy = weakOf(attacker);
    }
}

void Ship::Retaliate(GameObject* attacker, bool byPlayer) {
    Ship* atk = asShip(attacker);
    if (!((!target() || !AttackMode) && atk && atk->target() == this)) return;
    const bool stronger = (atk->type->rare - 1) > type->rare;
    if (isPlayerShip()) return;
    const NPCType* b = behaivor;
    const double hullShare = info->HullMax > 0 ? info->Hull() / info->HullMax : 0;
    const bool fight = (b == &NPCType::Pirate && !services().stationClose()) ||
                       (b == &NPCType::Trader && (!isCaravan || hullShare < 0.5)) || b == &NPCType::LawForces ||
                       b == &NPCType::Enemy || b == &NPCType::Fighter || (b == &NPCType::TraderNoWeapons && stronger);
    if (fight) {
        setTarget(atk);
        AttackMode = true;
        std::string key = "PirateAngry";
        if (b == &NPCType::Trader || b == &NPCType::TraderNoWeapons)
            key = "TraderAngry";
        else if (b == &NPCType::LawForces)
            key = "LawForcesMessageToPlayer";
        if (byPlayer && !wasFirstAttackedMessage) {
            sendDialog(dic(key), 2, charType);
            wasFirstAttackedMessage = true;
        }
    } else if (b == &NPCType::TraderNoWeapons) {
        if (services().isDestPoint(target())) targetObject.reset();
        if (info->cargo && info->cargo->cargoTotal() > 0) {
            DropAllCargo();
            if (byPlayer) sendDialog(dic("NoWeaponsTraderDropCargo"), -1, charType);
        }
        AFKTime = 0;
    } else if (b == &NPCType::Automaton || b == &NPCType::Angler) {
        setTarget(atk);
        AttackMode = true;
        services().playSound(x(), y(), b == &NPCType::Automaton ? EffectsSound::automaton : EffectsSound::swarm);
        if (atk->info) massLockPush(*atk->info, this);
    }
}

// ---------------------------------------------------------------------------
// Destruction

void Ship::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    auto keepAlive = weak_from_this().lock();
    Ship* pl = playerShip();
    const double hullNow = info ? info->Hull() : 0;
    if (info && hullNow > 0) {
        if (pl && pl != this && pl->info && pl->target() == this &&
            GameObject::Distance(this, pl) < pl->info->scannerPhaseDist) {
            sendButtonEnd(std::string("BUTTON_ACTION_WARP_TRACK_") + Name);
            auto save = Save::current;
            if (save && save->_extra)
                save->_extra->AddMaterial(engine::toUint32(CraftMaterial::WarpAnalysis->_id),
                                          CraftMaterial::WarpAnalysis->_typeName, 1);
        }
    } else if (info) {
        sendButtonEnd(std::string("BUTTON_ACTION_SHIP_DESTROYED_") + Name);
        const double p = particlesQuality();
        if (!type->smokeOnLowHull) {
            services().addShipPartBio(this, 10, 0);
            services().addTempAnglerBigPart(this, 3);
            services().playOrContinueWithDistance(x(), y(), EffectsSound::swarmDead);
        } else {
            if (p >= 1) services().addExplosionWaveEffect(this, type->shipSize() * 0.125);
            services().addExplosion(this, 0, 0);
            services().addExplosion(this, PI / 1.5, 0.8);
            services().addExplosion(this, PI * 1.3, 0.5);
            services().addExplosion(this, 0, 1.2);
            if (p >= 2) {
                services().addExplosion(this, PI / 1.5, 2);
                services().addExplosion(this, PI * 1.3, 2.5);
                const uint32_t tint = _img_color ? _img_color->color() : 0xff666666u;
                double spread = 0.1, sc = 0.3, sp = 4;
                bool large = false, medium = false;
                switch (type->shipSize()) {
                    case 5: spread = 0.25; sc = 0.7; large = medium = true; sp = 10; break;
                    case 4: spread = 0.2; sc = 0.35; large = medium = true; sp = 7; break;
                    case 3: spread = 0.2; sc = 0.3; medium = true; sp = 5; break;
                    default: break;
                }
                services().addBigShipWreck(x(), y(), spread, sc, large, medium, true, sp, speedX, speedY, tint);
            } else {
                services().addTempShipBigPart(this, 3);
                services().addTempShipPart(this, 10, 8);
            }
        }
        DropAllCargo();
        if (keepAlive)
            bus().dispatchEventWith(Events::SHIP_DESTROYED, true, std::static_pointer_cast<Ship>(keepAlive));
        if (bountyForPlayer) {
            if (behaivor == &NPCType::Pirate) {
                PirateBounty();
            } else if (type == ShipType::AUTOMATON) {
                services().unlockAchievement("AlienTech");
            } else if (type == ShipType::ANGLER_MOTHER) {
                services().unlockAchievement("SwarmHunter");
                auto save = Save::current;
                if (save && save->_progress) save->_progress->AddBounty("Angler", "Eta Serpentis", 600000);
                sendMessage(dic("NewBounty") + StringSupport::PriceAddDots(600000, "CR"), 4, TextColor::Blue, "bounty");
            } else if (behaivor == &NPCType::LawForces) {
                services().dailyTask("GuardsHunter", 1, "");
            } else if (behaivor == &NPCType::Enemy) {
                services().dailyTask("PiratesHunt", 1, "");
            }
        }
    }
    // carrier and fighters
    if (auto mst = MasterShip.lock(); mst && !mst->killMe) {
        if (hullNow > 0 && slaveShipMode == &ShipSlaveAction::Return && mst->modules && mst->info) {
            const int32_t k = mst->modules->GetModulesIndexByCategory(&ModuleSubType::FighterHangar);
            if (k >= 0) {
                if (Module* hm = mst->modules->at(k)) {
                    const int32_t full = hm->Type() ? hm->Type()->fullAmmo : hm->totalAmmo + 1;
                    hm->totalAmmo = std::min(hm->totalAmmo + 1, full);
                    mst->info->RecalcAmmo();
                }
            }
        }
        auto& list = mst->SlaveShips;
        for (size_t i = 0; i < list.size(); ++i) {
            auto s = list[i].lock();
            if (s.get() == this || list[i].expired()) {
                if (s.get() == this) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
    }
    MasterShip.reset();
    SlaveShips.clear();
    targetObject.reset();
    auto drop = [this](engine::Image*& img) {
        if (img) removeChild(img, true);
        img = nullptr;
    };
    drop(ship_img_engineLeft);
    drop(ship_img_engineRight);
    drop(ship_img_engineFrontLeft);
    drop(ship_img_engineFrontRight);
    if (normalTextures) {
        normalTextures.reset();
        if (_img) _img->setStyle(nullptr);
    }
    drop(_img);
    drop(_img_color);
    potentionalTargets.clear();
    potentionalTargetsLen = 0;
    removeListenersOf(this);
    BaseShip::Destroy();
    if (!isDisposed()) dispose();
    if (ShipsWorld::player_ship.get() == this) ShipsWorld::player_ship.reset();
}

void Ship::PirateBounty() {
    services().dailyTask("PiratesHunt", 1, "");
    const double G = (12.0 - type->rare) * 10000;
    int32_t bounty = engine::toInt32(G + G * (1 - Level->_percentLevel) + engine::Random::next() * 2000);
    if (type == ShipType::HYPERION || type == ShipType::TITAN) bounty = engine::wrapAdd(bounty, 150000);
    std::string system = services().bountySystem();
    auto save = Save::current;
    if (save && save->_progress) save->_progress->AddBounty(Name, system, bounty);
    sendMessage(dic("NewBounty") + StringSupport::PriceAddDots(bounty, "CR"), 4, TextColor::Blue, "bounty");
    if (pirateScanned && engine::Random::next() > 0.2) {
        const std::string other = services().bonusSystem();
        if (!other.empty()) {
            const int32_t bonus =
                engine::toInt32(std::floor(bounty / 2.0 + bounty / 2.0 * engine::Random::next()));
            if (save && save->_progress) save->_progress->AddBounty(Name, other, bonus);
            sendMessage(dic("NewBountyBns") + StringSupport::PriceAddDots(bonus, "CR"), 4, TextColor::Blue,
                        "bntBonus");
        }
    }
    if (engine::Random::next() > 0.8) {
        if (save && save->_extra) save->_extra->AddKarma(1, "");
    }
}

// ---------------------------------------------------------------------------
// Fighters

void Ship::SendFighters() {
    const int32_t k = modules->GetModulesIndexByCategory(&ModuleSubType::FighterHangar);
    if (k < 0) return;
    bool any = false;
    for (auto& w : SlaveShips) {
        if (auto s = w.lock()) {
            s->slaveShipMode = &ShipSlaveAction::Attack;
            any = true;
        }
    }
    if (any) return;
    Module* hm = modules->at(k);
    if (!hm || hm->totalAmmo < 1) return;
    if (type == ShipType::ANGLER_MOTHER)
        services().playRndSound(x(), y(), "swarmAttackArray");
    else
        services().playSound(x(), y(), EffectsSound::cargoDrop);
    if (auto self = weak_from_this().lock())
        bus().dispatchEventWith(Events::MAKE_FIGHTERS, true, std::static_pointer_cast<Ship>(self));
    if (info) info->RecalcAmmo();
}

void Ship::ReturnFightersToMasterShip() {
    for (auto& w : SlaveShips)
        if (auto s = w.lock()) s->slaveShipMode = &ShipSlaveAction::Return;
}
