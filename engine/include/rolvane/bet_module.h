/* The contract between the host program, the engine and a betting module.
 *
 * A betting module is a shared library in BetModules/ that exports
 * RVBetSystemInit. The host calls it once with the interface version and a
 * zeroed BetModule; a module that accepts fills in its name and its entry
 * points and returns 0. From then on the host and the engine reach the
 * module only through that record. Plain C only: nothing else crosses the
 * library boundary. */
#ifndef ROLVANE_BET_MODULE_H
#define ROLVANE_BET_MODULE_H

#include <stdint.h>
#include <tumblecore/tumblecore.h>
#include <rolvane/host_services.h>
#include <rolvane/line_callbacks.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#  define RV_MODULE_API __declspec(dllexport)
#else
#  define RV_MODULE_API __attribute__((visibility("default")))
#endif

/* The two windows are the host's QWidget pointers, handed as void* (the host
 * and its modules share one Qt in the process); either may be null. */
typedef struct BetSystemEditContext {
  void* mainWindow; /* the host's main window */
  void* ownerForm;  /* the dialog that asks for the edit; owner of the module's dialog */
  int32_t systemIndex;
} BetSystemEditContext;

typedef int32_t (*BetInstNewFn)(BetSystem* system);
typedef int32_t (*BetInstEditFn)(intptr_t window, BetSystem* system, BetSystemEditContext* context);
typedef int32_t (*BetInstSaveFn)(BetSystem* system, void* userData, WriteLineCallback writeLine);
typedef int32_t (*BetInstLoadFn)(BetSystem* system, void* userData, ReadLineCallback readLine);
typedef int32_t (*BetInstDelFn)(BetSystem* system);
typedef int32_t (*BetInstBetFn)(BetContext* context);
typedef int32_t (*BetInfoFn)(char* buffer, int32_t bufferSize);
typedef int32_t (*BetSetsFn)(BetSystem* system, DieOrientation comeOutLeft, DieOrientation comeOutRight,
                             DieOrientation left410, DieOrientation right410,
                             DieOrientation left59, DieOrientation right59,
                             DieOrientation left68, DieOrientation right68);
typedef int32_t (*BetInstReportFn)(BetSystem* system, CrapsSim* sim);
typedef int32_t (*BetStartSimFn)(BetSystem* system, CrapsSim* sim);
typedef int32_t (*BetEndSimFn)(BetSystem* system, CrapsSim* sim);
typedef int32_t (*BetStartWalkupFn)(BetSystem* system, CrapsSim* sim);
typedef int32_t (*BetEndWalkupFn)(BetSystem* system, int32_t walkupValue, CrapsSim* sim);
typedef void (*BetResolvedFn)(BetContext* context);
/* Copies why the module's last InstLoad failed (zero-terminated, cut to
 * bufferSize) and answers the text's full length; 0 after a load that
 * succeeded. */
typedef int32_t (*BetLoadErrorFn)(char* buffer, int32_t bufferSize);

/* What a system's InstBet call does in one table state, for a module that
 * can tell before a run: whether the call is needed at all (it places or
 * changes bets, or reads the game), and the dice set and SRR roll type it
 * leaves in the context. */
typedef struct BetPlanStep {
  int32_t needsCall;   /* nonzero: make the call */
  int32_t leftDie;     /* the outputs of the call when it is not made */
  int32_t rightDie;
  int32_t srrRollType;
} BetPlanStep;

/* The table states of a plan: the come-out roll, then the points 4, 5, 6,
 * 8, 9 and 10. */
#define RV_PLAN_STEP_COUNT 7

/* Fills one step per table state for a system and answers nonzero; answers
 * 0 when the system must be called on every roll. Called once per run for
 * every system in use, after its StartSim; the plan holds for that run. */
typedef int32_t (*BetPlanFn)(BetSystem* system, BetPlanStep steps[RV_PLAN_STEP_COUNT]);

/* One loaded module. The fourteen entries stand in this order; only
 * BetResolved may be null. */
struct BetModule {
  char name[RV_NAME_SIZE];
  int32_t flag;
  BetInstNewFn InstNew;
  BetInstEditFn InstEdit;
  BetInstSaveFn InstSave;
  BetInstLoadFn InstLoad;
  BetInstDelFn InstDel;
  BetInstBetFn InstBet;
  BetInfoFn Info;
  BetSetsFn Sets;
  BetInstReportFn InstReport;
  BetStartSimFn StartSim;
  BetEndSimFn EndSim;
  BetStartWalkupFn StartWalkup;
  BetEndWalkupFn EndWalkup;
  BetResolvedFn BetResolved;
  /* Optional, after the fourteen entries: lets the host name the line that
   * failed a load. Null when the module keeps no such text. */
  BetLoadErrorFn LoadError;
  /* Optional, after LoadError: the module's betting plan, by which the
   * engine skips the InstBet calls that would change nothing but the dice
   * set and the roll type. Null: InstBet is called on every roll. */
  BetPlanFn BettingPlan;
  /* Optional: takes the host's services (help, message boxes, folders) for
   * the module's dialogs. The host calls it once after RVBetSystemInit
   * accepted; null when the module has no dialogs. */
  BetSetHostServicesFn SetHostServices;
};

/* A named configuration of one module. */
struct BetSystem {
  BetModule* module;
  char name[RV_NAME_SIZE];
  void* instance;    /* the module's own object */
  int64_t runHandle; /* owned by the module during a run; full width */
};

/* What InstBet receives for each throw; kept with every bet it placed and
 * handed back to BetResolved. */
struct BetContext {
  BetSystem* system;
  CrapsSim* sim;
  int32_t walkupValue;
  GameState* gameState;
  TableRules* tableRules;
  Shooter* shooter;
  RunningStats* bankrollStats;
  HandDiceHistogram* diceHistogram;
  int32_t leftDie;     /* out: DieOrientation of the left die */
  int32_t rightDie;    /* out: DieOrientation of the right die */
  int32_t srrRollType; /* out: SrrRollType */
};

#define RV_BET_MODULE_ACCEPTED 0
#define RV_BET_MODULE_REFUSED 1

typedef int32_t (*BetSystemInitFn)(int32_t interfaceVersion, BetModule* module);
#define RV_BET_SYSTEM_INIT_NAME "RVBetSystemInit"

#ifdef __cplusplus
}
#endif

#endif
