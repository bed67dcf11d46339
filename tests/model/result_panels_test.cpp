// The result panels: labels, order and display values.
#include <string>

#include "base/cp866.h"
#include "model/aircraft_params.h"
#include "model/result_panels.h"
#include "model_test_support.h"

TEST_F(CalculatedModelTest, PanelsHoldTheirLabelsInOrder) {
    struct Case {
        ResultPanelKind kind;
        std::vector<const char*> labels;
    } cases[] = {
        {GeometryPanel,
         {"Взлетная масса, кг", "Размах крыла, м", "Площадь крыла, кв.м", "Площадь ГО, кв.м",
          "Площадь ВО, кв.м", "Плечо оперения, м", "Статический момент ГО",
          "Статический момент ВО", "Длина фюзеляжа, м", "Ширина фюзеляжа, м",
          "Высота фюзеляжа, м"}},
        {EnginePanel,
         {"Мощность двигателя, л.с.", "Частота вращения винта, об/мин", "Диаметр винта, м",
          "Шаг винта", "Перекрытие винта"}},
        {PerformancePanel,
         {"Максимальная скорость, км/ч", "Макс. скороподъемность, м/с",
          "Минимальная скорость, км/ч", "Скорость отрыва, км/ч", "Скорость посадочная, км/ч",
          "Длина разбега, м", "Взлетная дистанция, м", "Минимальное сопротивление, Н"}},
    };
    for (const Case& c : cases) {
        ResultPanel panel = GetResultPanel(c.kind);
        ASSERT_EQ(panel.lineCount, static_cast<int>(c.labels.size()));
        for (int i = 0; i < panel.lineCount; ++i)
            EXPECT_EQ(std::string(panel.lines[i].label), Utf8ToCp866(c.labels[i])) << c.labels[i];
    }
}

TEST_F(CalculatedModelTest, PanelValuesAreInDisplayUnits) {
    const AircraftParams& a = Aircraft;
    ResultPanel geometry = GetResultPanel(GeometryPanel);
    EXPECT_FLOAT_EQ(geometry.lines[0].value, a.takeoffMass);
    EXPECT_NEAR(geometry.lines[5].value, 3.0, 1e-6);  // tail arm 0.6 of 5 m
    ResultPanel engine = GetResultPanel(EnginePanel);
    EXPECT_NEAR(engine.lines[0].value, 20.38, 0.005);
    EXPECT_NEAR(engine.lines[1].value, 1200.0, 1e-9);
    ResultPanel performance = GetResultPanel(PerformancePanel);
    EXPECT_NEAR(performance.lines[0].value, 3.6 * a.maxSpeed, 1e-4);
    EXPECT_NEAR(performance.lines[4].value, 3.6 * a.landingSpeed, 1e-4);
    EXPECT_FLOAT_EQ(performance.lines[7].value, a.minDrag);
}
