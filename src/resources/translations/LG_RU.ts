<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>BtnForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CCPAgreement</name>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>未知故障</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>固件文件无法使用，未进行下载：</source>
        <translation>Файл прошивки непригоден, загрузка не выполнена: </translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Установка связи...</translation>
    </message>
    <message>
        <source>数据线响应超时，请重新下载！</source>
        <translation>Кабель связи не ответил вовремя, повторите загрузку!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>ЭБУ не ответил вовремя, повторите загрузку!</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>Сбой связи, проверьте устройство!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Установка связи...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Связь установлена</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Проверка доступа</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>Доступ не получен!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Стирание FLASH, подождите...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Загрузка данных...</translation>
    </message>
    <message>
        <source>固件文件数据异常，下载已中止：</source>
        <translation>Ошибка в данных файла прошивки, загрузка прервана: </translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Загрузка завершена успешно</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>Ошибка последовательности данных!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>Ошибка передачи данных!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>ЭБУ сообщает об ошибке: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Запись данных</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Байты</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Чтение данных</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Прочитать</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Длит. импульса</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Коррекция</translation>
    </message>
</context>
<context>
    <name>ClearProcesss</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MainGUI</name>
    <message>
        <source>QUNEL AUTOGAS</source>
        <translation>QUNEL AUTOGAS</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>载入设定</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Заводские</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>Обороты</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>Темп. ЭБУ</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Темп. ОЖ</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Темп. газа</translation>
    </message>
    <message>
        <source>真空压力</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>[Bar]</source>
        <translation>[Bar]</translation>
    </message>
    <message>
        <source>燃气压力</source>
        <translation>Давл. газа</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>АКБ</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Лямбда</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Эмул. напр.</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Опережение</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Коррекция газа</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>短期修正</source>
        <translation>Кратк. коррекция</translation>
    </message>
    <message>
        <source>长期修正</source>
        <translation>Долг. коррекция</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source> 0.00  </source>
        <translation> 0.00  </translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source> 0.00</source>
        <translation> 0.00</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>G6</source>
        <translation>G6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>G7</source>
        <translation>G7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>G8</source>
        <translation>G8</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Время впрыска [ms]</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Двигатель</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Число цилиндров</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 цил.</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 цил.</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 цил.</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 цил.</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 цил.</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 цил.</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 цил.</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Тип двигателя</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Тип топлива</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Метан (CNG)</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>Пропан (LPG)</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>Источник оборотов</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>Тип сигнала оборотов</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Слабый сигнал</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Сильный сигнал</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Напр. распозн. бенз. форс.</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Напр. управл. бенз. форс.</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Впрыск бензина</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Последовательный</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Последовательный MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Групповой</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Прочие настройки</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Впрыск газа</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>Раньше на 0.5 цил.</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>Раньше на 1 цил.</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>Раньше на 1.5 цил.</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>Раньше на 2 цил.</translation>
    </message>
    <message>
        <source>喷射角度（°CA)</source>
        <translation>Угол впрыска (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Тип эмуляции форсунок</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Эмуляция тип 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Эмуляция тип 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Эмуляция тип 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Эмуляция тип 4</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Предзаряд впрыска (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Мин. импульс бензина (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Порядок цилиндров</translation>
    </message>
    <message>
        <source>font: 12pt &quot;Times New Roman&quot;;</source>
        <translation>font: 12pt &quot;Times New Roman&quot;;</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Старт-стоп</translation>
    </message>
    <message>
        <source>ECU状态</source>
        <translation>Состояние ЭБУ</translation>
    </message>
    <message>
        <source>修复</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Настройки коленвала</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Тип сигнала коленвала</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Индуктивный 2-пров.</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Холл 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Холл 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Индуктивный 1-пров.</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Физ. число зубьев</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Общее число зубьев</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Вмешательство в УОЗ</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>При переходе на газ</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>При пуске</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Тип опережения</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Ширина эмуляции (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Шаг эмуляции</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Задержка увеличения</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Задержка уменьшения</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Переход на газ</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Способ перехода</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>При ускорении</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>При замедлении</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>Обороты/rpm</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>ОЖ/°C</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>По цилиндрам</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Задержка бенз.-газ/s</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Переход на бензин</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Мин. обороты/rpm</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Макс. обороты/rpm</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Мин. ОЖ/°C</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Мин. давление/bar</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Задержка низк. давл./s</translation>
    </message>
    <message>
        <source>转速保护设置</source>
        <translation>Защита по скорости</translation>
    </message>
    <message>
        <source>保护车速/kmh</source>
        <translation>Скорость защиты/kmh</translation>
    </message>
    <message>
        <source>解除转速/rpm</source>
        <translation>Обороты снятия/rpm</translation>
    </message>
    <message>
        <source>转油真空/bar</source>
        <translation>MAP на бензин/bar</translation>
    </message>
    <message>
        <source>转气真空/bar</source>
        <translation>MAP на газ/bar</translation>
    </message>
    <message>
        <source>转气延迟/s</source>
        <translation>Задержка на газ/s</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Датчики и исполнители </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Тип эмуляции датчика</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Не подключен</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>Лямбда 0-1V</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>Лямбда 0-5V</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>Лямбда 5-0V</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Тип давления газа</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Относительное</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Датчик давления газа</translation>
    </message>
    <message>
        <source>4  bar</source>
        <translation>4 bar</translation>
    </message>
    <message>
        <source>4.5bar</source>
        <translation>4.5 bar</translation>
    </message>
    <message>
        <source>6  bar</source>
        <translation>6 bar</translation>
    </message>
    <message>
        <source>歧管压力传感器类型</source>
        <translation>Тип датчика MAP</translation>
    </message>
    <message>
        <source>1.0 bar</source>
        <translation>1.0 bar</translation>
    </message>
    <message>
        <source>1.5 bar</source>
        <translation>1.5 bar</translation>
    </message>
    <message>
        <source>2.0 bar</source>
        <translation>2.0 bar</translation>
    </message>
    <message>
        <source>2.5 bar</source>
        <translation>2.5 bar</translation>
    </message>
    <message>
        <source>3.0 bar</source>
        <translation>3.0 bar</translation>
    </message>
    <message>
        <source>4.0 bar</source>
        <translation>4.0 bar</translation>
    </message>
    <message>
        <source>仿真信号</source>
        <translation>Эмулир. сигнал</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Датчик темп. ОЖ</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>4.7K</source>
        <translation>4.7K</translation>
    </message>
    <message>
        <source>10K</source>
        <translation>10K</translation>
    </message>
    <message>
        <source>气温传感器</source>
        <translation>Датчик темп. газа</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Датчик утечки газа</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Передний датчик</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Задний датчик</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Передний + задний</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Тип переключателя</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Тип 1</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Тип 2</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Ранн. откр. клапана</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Тип форсунок</translation>
    </message>
    <message>
        <source>1 Ohm</source>
        <translation>1 Ohm</translation>
    </message>
    <message>
        <source>2 Ohm</source>
        <translation>2 Ohm</translation>
    </message>
    <message>
        <source>3 Ohm</source>
        <translation>3 Ohm</translation>
    </message>
    <message>
        <source>I-PLUS</source>
        <translation>I-PLUS</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Matrix HD</source>
        <translation>Matrix HD</translation>
    </message>
    <message>
        <source>Matrix XS15</source>
        <translation>Matrix XS15</translation>
    </message>
    <message>
        <source>Matrix XS20</source>
        <translation>Matrix XS20</translation>
    </message>
    <message>
        <source>Matrix HD 544 2ohm</source>
        <translation>Matrix HD 544 2ohm</translation>
    </message>
    <message>
        <source>Matrix HS</source>
        <translation>Matrix HS</translation>
    </message>
    <message>
        <source>Valtek</source>
        <translation>Valtek</translation>
    </message>
    <message>
        <source>Valtek 30 3ohm</source>
        <translation>Valtek 30 3ohm</translation>
    </message>
    <message>
        <source>Valtek 30 2ohm</source>
        <translation>Valtek 30 2ohm</translation>
    </message>
    <message>
        <source>Valtek 34</source>
        <translation>Valtek 34</translation>
    </message>
    <message>
        <source>IG1 3ohm</source>
        <translation>IG1 3ohm</translation>
    </message>
    <message>
        <source>IG1 2ohm</source>
        <translation>IG1 2ohm</translation>
    </message>
    <message>
        <source>IG3 2ohm</source>
        <translation>IG3 2ohm</translation>
    </message>
    <message>
        <source>IG3 2.8ohm</source>
        <translation>IG3 2.8ohm</translation>
    </message>
    <message>
        <source>IG5 3ohm</source>
        <translation>IG5 3ohm</translation>
    </message>
    <message>
        <source>IG5 2ohm</source>
        <translation>IG5 2ohm</translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation>Keihin</translation>
    </message>
    <message>
        <source>HANA 1.9ohm</source>
        <translation>HANA 1.9ohm</translation>
    </message>
    <message>
        <source>HANA 1.3ohm</source>
        <translation>HANA 1.3ohm</translation>
    </message>
    <message>
        <source>OMVL Fast</source>
        <translation>OMVL Fast</translation>
    </message>
    <message>
        <source>Dymco 1.7</source>
        <translation>Dymco 1.7</translation>
    </message>
    <message>
        <source>喷嘴驱动类型</source>
        <translation>Тип управления форсунками</translation>
    </message>
    <message>
        <source>极速</source>
        <translation>Сверхбыстрый</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Быстрый</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Подогрев форсунок</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>气温小于-20°C</source>
        <translation>Темп. газа &lt; -20°C</translation>
    </message>
    <message>
        <source>气温小于-10°C</source>
        <translation>Темп. газа &lt; -10°C</translation>
    </message>
    <message>
        <source>气温小于0°C</source>
        <translation>Темп. газа &lt; 0°C</translation>
    </message>
    <message>
        <source>气温小于10°C</source>
        <translation>Темп. газа &lt; 10°C</translation>
    </message>
    <message>
        <source>气温小于20°C</source>
        <translation>Темп. газа &lt; 20°C</translation>
    </message>
    <message>
        <source>最小喷气脉宽(ms)</source>
        <translation>Мин. импульс газа (ms)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Макс. импульс газа (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Датчик уровня газа</translation>
    </message>
    <message>
        <source>默认(5V)</source>
        <translation>По умолчанию (5V)</translation>
    </message>
    <message>
        <source>90欧姆</source>
        <translation>90 Ом</translation>
    </message>
    <message>
        <source>非标准</source>
        <translation>Нестандартный</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>Нестанд. обратный</translation>
    </message>
    <message>
        <source>LEV1</source>
        <translation>LEV1</translation>
    </message>
    <message>
        <source>LEV2</source>
        <translation>LEV2</translation>
    </message>
    <message>
        <source>LEV3</source>
        <translation>LEV3</translation>
    </message>
    <message>
        <source>LEV4</source>
        <translation>LEV4</translation>
    </message>
    <message>
        <source>当前气量：</source>
        <translation>Уровень газа:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>I5</source>
        <translation>I5</translation>
    </message>
    <message>
        <source>I6</source>
        <translation>I6</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I3</source>
        <translation>I3</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Коррекция (%)</translation>
    </message>
    <message>
        <source>I7</source>
        <translation>I7</translation>
    </message>
    <message>
        <source>I4</source>
        <translation>I4</translation>
    </message>
    <message>
        <source>Bank选择</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>I8</source>
        <translation>I8</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Настройки форсунок</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Мин. давл. в рампе (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Макс. давл. в рампе (V)</translation>
    </message>
    <message>
        <source>断开氧传感器</source>
        <translation>Отключить лямбду</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Эмуляция лямбды</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Низкая частота</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Высокая частота</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Коэффициент A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Коэффициент B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Макс. импульс впрыска (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Мин. импульс впрыска (ms)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Доп. впрыск</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Фильтр доп. впрыска</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Коррекция доп. впрыска</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Распозн. доп. впрыска/ms</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>Время распозн./ms</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Обогащение при ускор.</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Горячий пуск на газе</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Распознавание заправки</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Принуд. пуск на газе</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Добавка бензина</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Работа на газе (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Работа на бензине (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Настройки сервиса</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>5000</source>
        <translation>5000</translation>
    </message>
    <message>
        <source>10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>20000</source>
        <translation>20000</translation>
    </message>
    <message>
        <source>50000</source>
        <translation>50000</translation>
    </message>
    <message>
        <source>100000</source>
        <translation>100000</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Записать серийный номер</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Кратк. корр. B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Долг. корр. B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Кратк. корр. B2</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Долг. корр. B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>Диагностика OBD</translation>
    </message>
    <message>
        <source>CAN BUS1</source>
        <translation>CAN BUS1</translation>
    </message>
    <message>
        <source>CAN BUS2</source>
        <translation>CAN BUS2</translation>
    </message>
    <message>
        <source>K-Line</source>
        <translation>K-Line</translation>
    </message>
    <message>
        <source>自动清除故障</source>
        <translation>Автосброс ошибок</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Автосброс ошибок</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Принуд. сброс</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Принуд. сброс сразу</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Тип команды сброса</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Тип 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Читать ошибки бензина</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Тип потока данных</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Напряжение лямбды</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Ток лямбды</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Обороты</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>Адаптация OBD</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>При включении</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>Интервал OBD (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Мин. коррекция (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Макс. коррекция (%)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>Диагн. топл. системы OBD</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Сброс кода 1: P</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>Доп. настройки OBD</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Сброс кода 2: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Коды ошибок</translation>
    </message>
    <message>
        <source>标定进度</source>
        <translation>Ход калибровки</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>Все форсунки вместе</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Калибровка на оборотах</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Мало</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Много</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Автокалибровка</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>По умолч.</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Общий коэффициент</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Общее смещение (ms)</translation>
    </message>
    <message>
        <source>工作压力</source>
        <translation>Рабочее давление</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Оси карты</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Диагностика ГБО</translation>
    </message>
    <message>
        <source>启用燃气故障转油</source>
        <translation>На бензин при ошибке</translation>
    </message>
    <message>
        <source>故障锁定</source>
        <translation>Блокировка по ошибке</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Новый столбец</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Загрузка настроек</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>输入格式错误</source>
        <translation>Неверный формат ввода</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Автомобиль</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Расширенные</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Осциллограф</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Коэфф. имп.</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Корр. имп.</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Темп. газа</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Темп. ОЖ</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Бензин/газ</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Коррекция вне цил.</translation>
    </message>
    <message>
        <source>轨压修正</source>
        <translation>Корр. давл. рампы</translation>
    </message>
    <message>
        <source>点火提前角(°CA)</source>
        <translation>Опережение (°CA)</translation>
    </message>
    <message>
        <source>剩余脉宽(ms)</source>
        <translation>Остат. импульс (ms)</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Эмуляция рампы</translation>
    </message>
    <message>
        <source>剩余油量修正1(ms)</source>
        <translation>Остат. бензин 1 (ms)</translation>
    </message>
    <message>
        <source>剩余油量修正2(ms)</source>
        <translation>Остат. бензин 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Корр. нагрузки B1</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Корр. нагрузки B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>Коррекция в цил.</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Коэфф. обогащения:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Коэфф. обеднения:</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Мин. давл. в рампе (V)</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Эмуляция рампы</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Давл. рампы</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>Кабель</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Беспроводной</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation>Записать во flash</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Тип подключения</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>无法保存语言设置，语言没有更改。</source>
        <translation>Не удалось сохранить настройку языка, язык не изменён.</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Одна катушка</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Двойная катушка</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>Датчик оборотов 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>Датчик оборотов 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Сигнал бенз. форсунки</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>Датчик оборотов 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>Датчик оборотов 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>Датчик оборотов 8</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Коленвал</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Датчик давл. рампы</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Датчик рампы + эмуляция</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Непосредств. впрыск</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Турбо, непоср. впрыск</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Турбо</translation>
    </message>
    <message>
        <source>OBD</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>标准混喷</source>
        <translation>Смешанный впрыск</translation>
    </message>
    <message>
        <source>增压混喷</source>
        <translation>Турбо, смешанный впрыск</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Длит. импульса [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Коэффициент [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Длит. импульса [ms]: %1
Коэффициент [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Коррекция [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Длит. импульса [ms]: %1
Коррекция [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Давл. газа [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Коррекция [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Давл. газа [bar]: %1
Коррекция [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Темп. газа [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Темп. газа [℃]: %1
Коррекция [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Темп. ОЖ [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Темп. ОЖ [℃]: %1
Коррекция [%]: %2</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Импульс бензина</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Импульс газа</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>Темп. ЭБУ</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Темп. ОЖ</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Темп. газа</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Давл. газа</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (в памяти)</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>Убедитесь, что двигатель работает на холостом ходу!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>Проверьте, что нагрузка двигателя (MAP) в норме!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>Давление газа ниже минимального!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>Неисправность ГБО!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>Температура ОЖ ниже 60 °C!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>Убедитесь, что обороты двигателя в пределах 2500~3000 RPM!</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Убедитесь, что обороты двигателя стабильны в пределах 2500~3000 RPM, ОЖ прогрета до 60 °C, а кондиционер, дворники и фары выключены!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Убедитесь, что двигатель работает на холостом ходу, ОЖ прогрета до 60 °C, а кондиционер, дворники и фары выключены!</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Автокалибровка на холостом ходу завершена. Далее откалибруйте кривые и карты по режимам работы двигателя!</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Записи осциллографа (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Файлы настроек (*.set)</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Загрузка заводских настроек</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Для смены способа впрыска система сначала переводится на бензин. Изменить?</translation>
    </message>
    <message>
        <source>更改燃料类型将重新加载默认设置，是否确认更改？</source>
        <translation>Смена типа топлива загрузит настройки по умолчанию. Изменить?</translation>
    </message>
    <message>
        <source>使用该功能请勿断开发动机燃油泵！</source>
        <translation>При работе этой функции не отключайте бензонасос!</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Доп. коды для сброса</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Скорость сброса</translation>
    </message>
    <message>
        <source>无法打开帮助文件夹：
%1</source>
        <translation>Не удалось открыть папку справки:
%1</translation>
    </message>
    <message>
        <source>连接中断，参数设定没有完全载入。请在连接恢复后重新载入参数设定。</source>
        <translation>Связь прервана: настройки загружены не полностью. Загрузите настройки снова, когда связь восстановится.</translation>
    </message>
    <message>
        <source>示波器记录没有保存：%1
%2</source>
        <translation>Запись осциллографа не сохранена: %1
%2</translation>
    </message>
    <message>
        <source>示波器记录没有加载：%1
%2</source>
        <translation>Запись осциллографа не загружена: %1
%2</translation>
    </message>
    <message>
        <source>参数设定没有保存：%1
%2</source>
        <translation>Настройки не сохранены: %1
%2</translation>
    </message>
    <message>
        <source>参数设定没有载入：%1
%2</source>
        <translation>Настройки не загружены: %1
%2</translation>
    </message>
    <message>
        <source>参数设定已载入，但有 %1 行格式不对，没有载入：%2</source>
        <translation>Настройки загружены, кроме строк неверного формата (%1): %2</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Изменение значений</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Абсолютное значение</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Линейно</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MapHeadChange</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>T.inj</source>
        <translation>T.inj</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ParamSetCodec</name>
    <message>
        <source>Base64 文本在填充符“=”之后还有字符。</source>
        <translation>Текст Base64 продолжается после заполнителя «=».</translation>
    </message>
    <message>
        <source>Base64 文本有 %1 个填充符“=”，最多只能有 2 个。</source>
        <translation>В тексте Base64 заполнителей «=»: %1, допускается не более 2.</translation>
    </message>
    <message>
        <source>Base64 文本的长度 %1 不是 4 的倍数（文件可能不完整）。</source>
        <translation>Длина текста Base64 (%1) не кратна 4 (возможно, файл обрезан).</translation>
    </message>
    <message>
        <source>最后一行没有行尾（文件可能不完整）。</source>
        <translation>У последней строки нет конца строки (возможно, файл обрезан).</translation>
    </message>
</context>
<context>
    <name>ParamSetFiles</name>
    <message>
        <source>文件中没有参数设定。</source>
        <translation>Файл не содержит настроек.</translation>
    </message>
    <message>
        <source>文件中没有 %1 的值。</source>
        <translation>Файл не содержит значения %1.</translation>
    </message>
    <message>
        <source>文件中没有可以载入的参数，有 %1 行格式不对。</source>
        <translation>Файл не содержит настроек, которые можно загрузить; строк неверного формата: %1.</translation>
    </message>
    <message>
        <source>文件中没有可以载入的参数。</source>
        <translation>Файл не содержит настроек, которые можно загрузить.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>数据加载中</source>
        <translation>Загрузка данных</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Загрузка заводских настроек</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>S19Parser</name>
    <message>
        <source>%1 既不是 .s19 文件，也不是 .fw 文件。</source>
        <translation>%1 - не файл .s19 и не файл .fw.</translation>
    </message>
    <message>
        <source>无法写入工作文件 %1：%2</source>
        <translation>Не удаётся записать рабочий файл %1: %2</translation>
    </message>
    <message>
        <source>无法打开固件文件 %1：%2</source>
        <translation>Не удаётся открыть файл прошивки %1: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>%1 中没有要写入闪存的数据。</source>
        <translation>В %1 нет данных для записи.</translation>
    </message>
    <message>
        <source>%2 中地址 0x%1 处的数据是第二次给出；闪存的同一字节不能写入两次。</source>
        <translation>Данные по адресу 0x%1 в %2 заданы повторно; флеш-память не может принять байт дважды.</translation>
    </message>
    <message>
        <source>%2 中地址 0x%1 处的数据超出应用程序闪存（0x%3 至 0x%4）。</source>
        <translation>Данные по адресу 0x%1 в %2 лежат вне флеш-памяти приложения (от 0x%3 до 0x%4).</translation>
    </message>
    <message>
        <source>%2 的第 %1 行不是 S 记录（“%3”）。</source>
        <translation>Строка %1 файла %2 не является S-записью («%3»).</translation>
    </message>
    <message>
        <source>%3 第 %2 行的 %1 记录</source>
        <translation>Запись %1 (строка %2) файла %3</translation>
    </message>
    <message>
        <source>%1含有非十六进制字符。</source>
        <translation>%1 содержит не шестнадцатеричные символы.</translation>
    </message>
    <message>
        <source>%1的字节数与其长度字段不符。</source>
        <translation>%1 содержит не столько байтов, сколько указано в счётчике.</translation>
    </message>
    <message>
        <source>%1的长度字段小于其地址和校验和所需的字节数。</source>
        <translation>%1: счётчик слишком мал для адреса и контрольной суммы.</translation>
    </message>
    <message>
        <source>%1的校验和错误。</source>
        <translation>%1: неверная контрольная сумма.</translation>
    </message>
    <message>
        <source>%1位于结束记录之后。</source>
        <translation>%1 стоит после завершающей записи.</translation>
    </message>
    <message>
        <source>%1计数 %2 条数据记录，但它前面有 %3 条。</source>
        <translation>%1 указывает %2 записей данных, но перед ней их %3.</translation>
    </message>
    <message>
        <source>无法读取固件文件 %1：%2</source>
        <translation>Не удаётся прочитать файл прошивки %1: %2</translation>
    </message>
    <message>
        <source>%1 既没有结束记录（S7、S8 或 S9），也不以计数记录（S5 或 S6）结尾，文件可能不完整。</source>
        <translation>У %1 нет завершающей записи (S7, S8 или S9), и он не заканчивается записью счётчика (S5 или S6); возможно, файл обрезан.</translation>
    </message>
    <message>
        <source>无法创建临时文件：%1</source>
        <translation>Не удаётся создать временный файл: %1</translation>
    </message>
    <message>
        <source>%2 的第 %1 行在空行之后；空行只能在文件的末尾。</source>
        <translation>Строка %1 файла %2 идёт после пустой строки; пустые строки допустимы только в конце файла.</translation>
    </message>
    <message>
        <source>%2 的第 %1 行不是 Base64 文本。</source>
        <translation>Строка %1 файла %2 не в кодировке Base64.</translation>
    </message>
    <message>
        <source>无法读回临时文件：%1</source>
        <translation>Не удаётся прочитать временный файл: %1</translation>
    </message>
    <message>
        <source>%2 中的块头“%1”格式错误。</source>
        <translation>Неверный заголовок блока &quot;%1&quot; в %2.</translation>
    </message>
    <message>
        <source>%2 中块“%1”的数据行没有以十六进制给出它的 %3 个字节。</source>
        <translation>Строка данных блока &quot;%1&quot; в %2 не содержит его %3 байтов в шестнадцатеричном виде.</translation>
    </message>
    <message>
        <source>分块大小 %1 不是正数。</source>
        <translation>Размер порции %1 не положителен.</translation>
    </message>
    <message>
        <source>无法读取工作文件 %1：%2</source>
        <translation>Не удаётся прочитать рабочий файл %1: %2</translation>
    </message>
    <message>
        <source>%2 中的块“%1”超过 %3 个字节。</source>
        <translation>Блок &quot;%1&quot; в %2 длиннее %3 байтов.</translation>
    </message>
</context>
<context>
    <name>ScopeRecordFile</name>
    <message>
        <source>文件中没有“变量名:采样值”形式的记录行。</source>
        <translation>Файл не содержит строк записи вида имя:значения.</translation>
    </message>
</context>
<context>
    <name>TabBarForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>固件升级</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Файл прошивки</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Файлы прошивки (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>请选择程序文件!</source>
        <translation>Выберите файл прошивки!</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Загрузка завершена успешно</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>Идёт загрузка прошивки, закрытие прервёт её!</translation>
    </message>
</context>
<context>
    <name>fuelprocess</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>processDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
