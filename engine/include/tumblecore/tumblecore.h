/* Tumblecore: the craps simulation engine.
 *
 * A flat C interface over plain records. The main program, the betting
 * modules and the analysis tools share these record layouts, so every field
 * has a fixed width and the order of fields is part of the interface. */
#ifndef TUMBLECORE_H
#define TUMBLECORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#  define TUMBLECORE_API __declspec(dllexport)
#else
#  define TUMBLECORE_API __attribute__((visibility("default")))
#endif

#if defined(__GNUC__)
#  define TUMBLECORE_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#  define TUMBLECORE_PRINTF(fmt, args)
#endif

#define RV_INTERFACE_VERSION 2
#define RV_NAME_SIZE 300

/* The SRR ratios a shooter is given: from nearly every throw a seven
   (1.001) to a seven once in 1,000 throws. Beyond either end a hand can
   practically never end: no point is set, or no point is ever lost. */
#define RV_SRR_RATIO_MIN 1.001
#define RV_SRR_RATIO_MAX 1000.0

/* ---- Enumerations (values of 32-bit fields) ---------------------------- */

enum RoundsType { ROUNDS_THROWS = 0, ROUNDS_HANDS = 1, ROUNDS_BETS = 2 };
enum SimType { SIM_NORMAL = 0, SIM_RISK_OF_RUIN = 1 };
enum OutputType { OUTPUT_TEXT = 0, OUTPUT_HTML = 1, OUTPUT_NONE = 2 };
enum DebugOutput { DEBUG_NONE = 0, DEBUG_FIRST_10000 = 1, DEBUG_ALL = 2 };
enum ThrowStyle { THROW_RANDOM = 0, THROW_PRO_TEST = 1, THROW_SRR = 2 };
enum BetMethod { BET_METHOD_NONE = 0, BET_METHOD_WITH_SHOOTER = 1, BET_METHOD_ALTERNATE = 2 };
enum SrrRollType { SRR_ROLL_MINIMUM = 0, SRR_ROLL_MAXIMUM = 1, SRR_ROLL_RANDOM = 2 };
enum SimResult {
  SIM_RESULT_DONE = 0,
  SIM_RESULT_CANCELLED = 1,
  SIM_RESULT_ERRORS = 2,
  SIM_RESULT_WARNINGS = 3,
  /* End one risk-of-ruin session; never returned by RVRunSim. */
  SIM_RESULT_ROR_MAX_EVENTS = 4,
  SIM_RESULT_ROR_UPPER = 5,
  SIM_RESULT_ROR_LOWER = 6
};

enum BetType {
  BET_PASS = 0,
  BET_DONT_PASS = 1,
  BET_ODDS = 2,
  BET_LAY_ODDS = 3,
  BET_COME = 4,
  BET_DONT_COME = 5,
  BET_PLACE = 6,
  BET_BUY = 7,
  BET_LAY = 8,
  BET_FIELD = 9,
  BET_BIG_6_8 = 10,
  BET_HARDWAY = 11,
  BET_ANY_SEVEN = 12,
  BET_ANY_CRAPS = 13,
  BET_CRAPS_2 = 14,
  BET_CRAPS_3 = 15,
  BET_CRAPS_12 = 16,
  BET_YO_11 = 17,
  BET_HOP = 18,
  BET_TYPE_COUNT = 19
};

/* Odds request of a contract bet: none, or the most the table allows. */
#define RV_ODDS_NONE (-1)
#define RV_ODDS_MAX (-2)

/* ---- Records shared with the betting modules (defined in bet_module.h) -- */

typedef struct CrapsSim CrapsSim; /* the simulation handle; opaque */
typedef struct BetModule BetModule;
typedef struct BetSystem BetSystem;
typedef struct BetContext BetContext;

/* ---- Statistics --------------------------------------------------------- */

typedef struct RunningStats {
  int64_t count;
  double minimum;
  double maximum;
  double sumOfSquares;
  double sum;
  double standardDeviation; /* brought up to date by FinishStats */
  double variance;
  double mean;
} RunningStats;

typedef struct DiceHistogram {
  int64_t bySum[11];     /* totals 2..12 */
  int64_t byOutcome[36]; /* (first die - 1) * 6 + (second die - 1) */
  int64_t total;
} DiceHistogram;

typedef struct ThrowRecord {
  int32_t die1;
  int32_t die2;
  int32_t sumIndex; /* total - 2 */
  int32_t sum;
} ThrowRecord;

/* The current hand's throws: counts plus the throws in order. A pointer to
 * it is also a pointer to its counts. */
typedef struct HandDiceHistogram {
  DiceHistogram counts;
  ThrowRecord* rollLog;
  int32_t rollLogCapacity;
} HandDiceHistogram;

/* Hands counted by length; opaque, created and released by the engine. */
typedef struct HandLengthTally HandLengthTally;

typedef struct ProgressSnapshot {
  double expectation;
  double winPerThrow;
  double winPerEvent;
  double winPerHand;
  double netWin;
  double wagered;
  int64_t progress;
} ProgressSnapshot;

/* ---- Dice --------------------------------------------------------------- */

typedef int32_t DieOrientation; /* 0..23 */

typedef struct DiceSet {
  DieOrientation left;
  DieOrientation right;
} DiceSet;

typedef struct RankedDiceSet {
  int32_t left;
  int32_t right;
  double value;
} RankedDiceSet;

/* Outcome weights of one dice set for a Pro Test shooter: 36 cells, first
 * die major, and their total. */
typedef struct OutcomeWeightTable {
  double weight[36];
  double total;
} OutcomeWeightTable;

#define RV_DICE_SET_COUNT 576 /* 24 x 24 ordered pairs of orientations */

typedef struct ProTestRecord {
  /* inputs */
  int32_t shooter_k1_pass;
  int32_t shooter_k2_pass;
  int32_t shooter_k3_fail;
  int32_t shooter_k_conf;
  int32_t shooter_k_num_rolls;
  int32_t shooter_use_k1;
  int32_t shooter_use_k2;
  int32_t shooter_use_k3;
  /* outputs of RVSetProTest */
  int32_t effUsePro1;
  int32_t effUsePro2;
  int32_t effUsePro3;
  int32_t wholeValues;
  double pro1Value;
  double pro2Value;
  double pro3Value;
  double pro1Score;
  double pro2Score;
  double pro3Score;
  int32_t minPro1Passes;
  int32_t minPro2Passes;
  int32_t maxPro3Failures;
  double randomPro1;
  double randomPro2;
  double randomPro3;
  int32_t rollsToPassPro1;
  int32_t rollsToPassPro2;
  int32_t rollsToPassPro3;
} ProTestRecord;

/* ---- Setup records (arrays allocated and owned by the main program) ------ */

typedef struct Shooter {
  BetSystem* shooter_system;
  char shooter_name[RV_NAME_SIZE];
  int32_t shooter_throw_type; /* ThrowStyle */
  ProTestRecord proTest;
  OutcomeWeightTable** diceSetCache; /* engine, during a run: 576 entries */
  double shooter_srr;
  double shooter_srr_max;
  DiceHistogram allDice;
  DiceHistogram comeOutDice;
  DiceHistogram pointDice;
  RunningStats handStats;
  HandLengthTally* handTally;
  RunningStats betStats;
  RunningStats wagerStats;
} Shooter;

typedef struct Walkup {
  Shooter* walkup_shooter;
  int32_t walkup_freq;
  int32_t walkup_duration; /* throws; -1 unlimited */
  int32_t walkup_bet_method; /* BetMethod */
  BetSystem* walkup_alt_system;
} Walkup;

typedef struct TableSpot {
  int32_t walkupCount;
  Walkup* walkups;
  int64_t entryThrow;
  int32_t currentWalkup;
} TableSpot;

typedef struct TableRules {
  int32_t table_min;
  int32_t table_max;
  int32_t odds_allowed;
  int32_t odds_over_max;
  int32_t round_odds;
  int32_t vig_percent;
  int32_t vig_on_buy;
  int32_t vig_leeway;
  int32_t vig_in_dollars;
  /* payout pairs: pays "from" for every "to" wagered */
  int32_t place_68_odds_from, place_68_odds_to;
  int32_t place_59_odds_from, place_59_odds_to;
  int32_t place_410_odds_from, place_410_odds_to;
  int32_t field_2_odds_from, field_2_odds_to;
  int32_t field_12_odds_from, field_12_odds_to;
  int32_t big_68_odds_from, big_68_odds_to;
  int32_t hard_410_odds_from, hard_410_odds_to;
  int32_t hard_68_odds_from, hard_68_odds_to;
  int32_t any_7_odds_from, any_7_odds_to;
  int32_t any_craps_odds_from, any_craps_odds_to;
  int32_t craps_2_odds_from, craps_2_odds_to;
  int32_t craps_3_odds_from, craps_3_odds_to;
  int32_t craps_12_odds_from, craps_12_odds_to;
  int32_t yo_11_odds_from, yo_11_odds_to;
  int32_t hop_odds_from, hop_odds_to;           /* hop on two different faces */
  int32_t hop_pair_odds_from, hop_pair_odds_to; /* hop on a pair */
} TableRules;

typedef struct GameState {
  int32_t comeOut; /* nonzero: the coming throw is a come-out roll */
  int32_t point;   /* 4, 5, 6, 8, 9 or 10 while comeOut is 0 */
} GameState;

#define RV_SNAPSHOT_COUNT 100

typedef struct SimSetup {
  /* setup part: written by the main program */
  int32_t interfaceVersion;
  int64_t num_rounds;
  int32_t rounds_type;
  int32_t sim_type;
  int32_t moduleCount;
  BetModule* modules;
  int32_t betSystemCount;
  BetSystem* betSystems;
  int32_t shooterCount;
  Shooter* shooters;
  int32_t spotCount;
  TableSpot* spots;
  TableRules tableRules;
  int32_t output_type;
  const char* reportPath;
  int32_t debug_output;
  int32_t cancel; /* shared with the UI thread: access atomically */
  int32_t pause;  /* shared with the UI thread: access atomically */
  int32_t random_sim;
  uint16_t random_seed;
  int64_t ror_sessions;
  int64_t ror_max_rounds;
  int32_t ror_lower_limit;
  int32_t ror_upper_limit;

  /* results part: written by the engine */
  GameState gameState;
  RunningStats betStats; /* sum polled by the UI thread */
  RunningStats stakeStats;
  int64_t pushedTotal;
  RunningStats wagerStats; /* sum polled by the UI thread */
  DiceHistogram runDice;
  RunningStats handStats;
  HandLengthTally* handTally;
  ProgressSnapshot snapshots[RV_SNAPSHOT_COUNT];
  int64_t snapshotCount;
  int64_t snapshotInterval;
  /* the session counts of rorAll, rorUpper, rorLower and rorMaxEvents are
     polled by the UI thread */
  RunningStats rorAll;
  RunningStats rorNegative;
  RunningStats rorPositive;
  RunningStats rorLength;
  RunningStats rorUpper;
  RunningStats rorLower;
  RunningStats rorMaxEvents;
  int64_t progress; /* polled by the UI thread */
  int32_t clockStart;
  int32_t clockLast;
  int32_t clocksPerSecond;
  int32_t running; /* polled by the UI thread */
  double expectation;
  double earningsPerHour;
  const char* earningsPerHourText;
  const char* roundsCompletedText;
  int32_t startTime;
  int32_t endTime;
  BetContext* currentContext;
} SimSetup;

/* One live bet. */
typedef struct BetRecord {
  uint32_t betId;
  int32_t betType;
  int32_t number;
  int32_t amount;
  int32_t oddsAmount;
  int32_t isNew;
  int32_t working;
  int32_t leaveUp;
  int32_t inPlay;
  int32_t hopDie1;
  int32_t hopDie2;
  int64_t placedAtThrow;
  int32_t oddsRequest;
  BetContext* context;
} BetRecord;

/* ---- Simulation object -------------------------------------------------- */

TUMBLECORE_API CrapsSim* RVNewCrapsSim(int32_t interfaceVersion);
TUMBLECORE_API int32_t RVDeleteCrapsSim(CrapsSim* sim);
TUMBLECORE_API SimSetup* RVGetSimSetup(CrapsSim* sim);
TUMBLECORE_API const char* RVGetError(CrapsSim* sim, uint32_t index);
TUMBLECORE_API const char* RVGetWarning(CrapsSim* sim, uint32_t index);
TUMBLECORE_API int32_t RVRunSim(CrapsSim* sim);
/* 1 when the last run wrote its report into the file whole: opened, every
   line written and the file closed (a risk-of-ruin run: its results
   appended); 0 otherwise, also with no output. */
TUMBLECORE_API int32_t RVReportWritten(CrapsSim* sim);
TUMBLECORE_API void RVAddWarning(CrapsSim* sim, const char* format, ...) TUMBLECORE_PRINTF(2, 3);
TUMBLECORE_API void RVAddWarningUnique(CrapsSim* sim, const char* format, ...) TUMBLECORE_PRINTF(2, 3);
TUMBLECORE_API void RVAddError(CrapsSim* sim, const char* format, ...) TUMBLECORE_PRINTF(2, 3);
TUMBLECORE_API void RVPrintDebugLine(CrapsSim* sim, const char* format, ...) TUMBLECORE_PRINTF(2, 3);
TUMBLECORE_API void RVPrintReportLine(CrapsSim* sim, const char* format, ...) TUMBLECORE_PRINTF(2, 3);
TUMBLECORE_API int32_t ZAZoviCrapsSim(CrapsSim* sim);

/* ---- Bets (act on the current book, only inside a betting call) ---------- */

TUMBLECORE_API int32_t RVAddBet(CrapsSim* sim, int32_t betType, int32_t amount, int32_t number,
                                int32_t oddsRequest, int32_t working, uint32_t* outBetId,
                                int32_t leaveUp, int32_t hopDie1, int32_t hopDie2);
TUMBLECORE_API int32_t RVSetOddsBet(CrapsSim* sim, uint32_t betId, int32_t oddsBetType, int32_t amount);
TUMBLECORE_API int32_t RVTakeDownBet(CrapsSim* sim, uint32_t betId);
TUMBLECORE_API int32_t RVSetBetWorking(CrapsSim* sim, uint32_t betId, int32_t working);
TUMBLECORE_API int32_t RVGetBetWorking(CrapsSim* sim, uint32_t betId);
TUMBLECORE_API void RVSetLeaveBetUp(CrapsSim* sim, uint32_t betId, int32_t leaveUp);
TUMBLECORE_API int32_t RVGetLeaveBetUp(CrapsSim* sim, uint32_t betId);
TUMBLECORE_API BetRecord* RVGetBetByIdx(CrapsSim* sim, int32_t index);
TUMBLECORE_API BetRecord* RVGetBetByID(CrapsSim* sim, uint32_t betId, int32_t* outIndex);
TUMBLECORE_API void RVMakeTip(CrapsSim* sim, int32_t tip);
TUMBLECORE_API const char* RVGetBetTypeStr(int32_t betType);

/* ---- Dice orientations, dice sets and the Pro Test ---------------------- */

TUMBLECORE_API const char* RVGetDieSetStr(DieOrientation orientation, int32_t form);
TUMBLECORE_API void RVGetDieSetStrs(DieOrientation orientation, const char** leftForm,
                                    const char** rightForm, const char** frontForm);
TUMBLECORE_API DieOrientation RVRotateDieSetFront(DieOrientation orientation, int32_t quarterTurns);
TUMBLECORE_API DieOrientation RVRotateDieSetSide(DieOrientation orientation, int32_t quarterTurns);
TUMBLECORE_API int32_t RVSameDiceSet(const DiceSet* a, const DiceSet* b);
TUMBLECORE_API const char* RVGetDiceSetName(const DiceSet* diceSet);
TUMBLECORE_API int32_t RVSetProTest(ProTestRecord* record);
TUMBLECORE_API int32_t RVGetDiceProbs(ProTestRecord* record, const DiceSet* diceSet,
                                      double outcomeProbs[36], double sumProbs[11]);
TUMBLECORE_API double* RVGetDiceSetReturn(ProTestRecord* record, const int32_t payoff[11],
                                          const DiceSet* diceSet, double* outReturn);
TUMBLECORE_API int32_t RVGetOptimalDiceSet(ProTestRecord* record, const int32_t payoff[11],
                                           RankedDiceSet* outRanked, int32_t count);

#ifdef __cplusplus
}
#endif

#endif
